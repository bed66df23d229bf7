#pragma once

#include <optional>
#include <string>

#include "online/api/api_records.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail::server {

/// Why the game would never have uploaded this run with this ghost, in a sentence for the player; nothing if it might
/// have: the platform is the one that the game names, the car is one of its cars at upgrade levels that it sells, the
/// ghost is of the same car in one of that car's paints and a wheel of the wheel table, and every sample holds that
/// car's body and wheels.
std::optional<std::string> ProblemWithParts(const APIRecords::RunData& run, const GhostData& ghost);

}  // namespace zentrail::server
