#pragma once

#include <string>

namespace zentrail {

/// Shows an error in a box of the desktop's own and waits until it is closed, for a failure that a game started from
/// the desktop's menu would otherwise tell no one. Does nothing where there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace zentrail
