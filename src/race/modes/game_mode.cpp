/*
 * Names a mode for the log and for the path of its settings, so renaming one here also changes
 * where GameModeDescriptor looks for it.
 */
#include "race/modes/game_mode.h"

namespace zentrail {

std::string ToString(GameMode mode) {
    switch (mode) {
        case GameMode::None:
            return "None";
        case GameMode::Adventure:
            return "Adventure";
        case GameMode::DeferredRace:
            return "DeferredRace";
        case GameMode::TimeTrial:
            return "TimeTrial";
        case GameMode::LastManStanding:
            return "LastManStanding";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace zentrail
