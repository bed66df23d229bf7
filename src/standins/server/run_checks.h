#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/api/api_records.h"

namespace zentrail::server {

/// The longest time that a run may claim: one day.
inline constexpr float kLongestRun = 24 * 60 * 60;

/// Whether a stored or offered time is one that a race can take and that the game reads back: above 0, at most a day.
bool IsSoundRuntime(float seconds);

/// Whether the game races on this level key in this version.
bool IsGameLevel(std::string_view level, int version);

/// Why the game would never have uploaded this run on this level key, in a sentence for the player; nothing if it
/// might have: a car that could have driven its ghost, from its track section's start and, if it finished, to its end.
std::optional<std::string> ProblemWithRun(const APIRecords::RunData& run, std::string_view level);

}  // namespace zentrail::server
