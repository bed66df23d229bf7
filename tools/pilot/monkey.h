#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace zentrail {

class Pilot;

/// Taps, drags, presses keys, changes focus and restarts at random for that many frames, and returns the screens that
/// it reached. Throws at an error line, a negative balance, or a state with no way on.
std::set<std::string> RunMonkey(Pilot& pilot, std::int64_t frames);

}  // namespace zentrail
