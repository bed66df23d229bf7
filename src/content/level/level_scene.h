#pragma once

namespace zentrail {

/// Registers the scene of every track and of the tutorial, the templates that a race uses, and the Adventure.
void RegisterLevels();

}  // namespace zentrail
