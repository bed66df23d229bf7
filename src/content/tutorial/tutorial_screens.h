#pragma once

namespace zentrail {

class Object;
struct HomeFrame;

/// Adds the hints and hands that lead a new player to the championship and the upgrades. The garage must be built.
void MenuHints(const HomeFrame& home);

void ControlsTutorial(Object& root);

}  // namespace zentrail
