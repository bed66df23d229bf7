#pragma once

#include <string>

namespace zentrail {

/// What stands in place of the result of a run that did not finish.
inline constexpr auto kDidNotFinish = "DNF";

std::string TimeOrDnf(float seconds, bool finished);

}  // namespace zentrail
