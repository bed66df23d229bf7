#pragma once

#include <memory>

#include "online/modes/online_mode_manager.h"

namespace zentrail {

/// A new manager of one of the three online modes, or null for any other. Last Man Standing has no use for `section`.
std::shared_ptr<OnlineModeManager> CreateOnlineManager(GameMode mode, int section);

}  // namespace zentrail
