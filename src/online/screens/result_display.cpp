/*
 * Formats a finished run's time and puts the DNF mark in place of others.
 */
#include "online/screens/result_display.h"

#include "race/modes/game_mode_manager.h"

namespace zentrail {

std::string TimeOrDnf(float seconds, bool finished) {
    return finished ? GameModeManager::FormatTime(seconds) : kDidNotFinish;
}

}  // namespace zentrail
