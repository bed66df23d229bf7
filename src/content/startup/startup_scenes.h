#pragma once

namespace zentrail {

/// Registers the three scenes that come before home: the router, the policy and the name.
void RegisterStartup();

}  // namespace zentrail
