#pragma once

namespace zentrail {

/// Places the root of the interface and the services that outlive the first scene, in the order of their start.
void SpawnServices();

}  // namespace zentrail
