#pragma once

#include <vector>

#include "race/modes/game_mode.h"

namespace zentrail {

class Json;

/// One race of the career ladder.
struct CareerCard {
    int track = 0;
    GameMode mode = GameMode::DeferredRace;

    /// 0..2; Last Man Standing takes the whole track and has 0.
    int section = 0;
};

/// The cards of assets/career.json, from the first to the last.
const std::vector<CareerCard>& CareerCards();

/// Throws an error that names the field at fault.
std::vector<CareerCard> ReadCareer(const Json& file);

}  // namespace zentrail
