#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/api/api_records.h"

namespace zentrail::server {

/// The longest time that a run may claim, in seconds: longer than any tank lasts. Every car has the same tank, and no
/// upgrade adds to it. `pilot tanks` drove each track's whole length as slowly as its cans allow, refilling at each
/// one just before the tank ran dry: the longest race lasted 234 s, on the first track. The tank and the cans bound it
/// at 262 s, on the third track: five tanks of 52.4 s, the first and one from each of its four cans.
inline constexpr float kLongestRun = 300;

/// Whether a stored or offered time is one that a race can take: above 0, at most as long as a tank can last.
bool IsSoundRuntime(float seconds);

/// Whether the game races on this level key in this version.
bool IsGameLevel(std::string_view level, int version);

/// Why the game would never have uploaded this run on this level key, in a sentence for the player; nothing if it
/// might have: a car that could have driven its ghost, from its track section's start and, if it finished, to its end.
std::optional<std::string> ProblemWithRun(const APIRecords::RunData& run, std::string_view level);

}  // namespace zentrail::server
