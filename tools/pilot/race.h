#pragma once

#include <string>

#include "pilot/driver.h"

namespace zentrail {

class Pilot;

/// Which race to run, and in what.
struct RaceSetup {
    int track = 0;
    int car = 0;

    /// Of all four upgrades.
    int level = 0;

    /// The Adventure stars that the track already has; with two or three the race runs to its end.
    int stars = 2;
    int paint = 0;
};

/// How a race went, up to the moment that it ended.
struct RaceResult {
    /// "finish", "crash", "fuel" or, in a Time Trial, "time".
    std::string end;
    float distance = 0;
    float seconds = 0;

    /// The share of that time with both wheels off the ground.
    float air_share = 0;

    std::string ToJson() const;
};

/// Makes the choices that the menus would.
void SelectRace(const RaceSetup& setup);

/// Skips the menus and runs the game until the car stands on the track, in the installed mode or else the Adventure.
void EnterRace(Pilot& pilot, const RaceSetup& setup);

/// Waits for the race that is loading or under way to start, and drives until it ends.
RaceResult DriveRace(Pilot& pilot, Driver driver);

}  // namespace zentrail
