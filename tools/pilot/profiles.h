#pragma once

namespace zentrail {

class Pilot;

/// Stores what a player has who is past the policy, the name, the first gift and every hint.
void SkipIntroductions();

/// Stores what a player has who owns every car and track and has money to spare.
void OwnEverything();

/// Runs the game, as a player who is past the introductions, until the home screen has settled.
void GoHome(Pilot& pilot);

}  // namespace zentrail
