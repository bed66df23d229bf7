#pragma once

namespace zentrail {

class Pilot;

/// Stores what a player has who is past the policy, the name, the first gift and every hint.
void SkipIntroductions();

/// Runs the game, as such a player, until the home screen has settled.
void GoHome(Pilot& pilot);

}  // namespace zentrail
