/*
 * Finds a mode's settings by path; the range test needs Adventure and LastManStanding to remain
 * the first and last real modes.
 */
#include "race/modes/game_mode_descriptor.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace zentrail {

const GameModeDescriptor* GameModeDescriptor::Load(zentrail::GameMode mode) {
    if (mode < GameMode::Adventure || mode > GameMode::LastManStanding) {
        Log::Error("Unhandled GameMode: {}", ToString(mode));
        return nullptr;
    }
    return &Resources::Get<GameModeDescriptor>(PathOf(mode));
}

}  // namespace zentrail
