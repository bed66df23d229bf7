#pragma once

namespace zentrail {

/// Registers the settings of the three online modes, which assets/online_modes.json holds.
void RegisterOnlineModes();

}  // namespace zentrail
