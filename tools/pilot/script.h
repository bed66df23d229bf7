#pragma once

#include <iosfwd>

namespace zentrail {

class Pilot;

/// Carries out one command a line; blank lines and those that begin with '#' are skipped. Throws at the first step
/// that fails, naming its line.
void RunScript(Pilot& pilot, std::istream& script);

}  // namespace zentrail
