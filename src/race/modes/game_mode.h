#pragma once

#include <string>

namespace zentrail {

/// The kinds of race; the numbers are stored in saved games.
enum class GameMode { None, Adventure, DeferredRace, TimeTrial, LastManStanding };

/// The enumerator's name, or the number of a value that has none.
std::string ToString(GameMode mode);

}  // namespace zentrail
