#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zentrail {

class Pilot;

/// Taps, drags, presses keys, changes focus and restarts at random for that many frames, and returns the screens that
/// it reached. Throws at a balance that falls below zero, at a state with no way on, and at an error line that
/// contains none of `allowed_errors`.
std::set<std::string> RunMonkey(Pilot& pilot, std::int64_t frames, std::vector<std::string> allowed_errors = {});

}  // namespace zentrail
