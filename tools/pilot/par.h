#pragma once

#include <optional>
#include <string>

#include "content/data/career_catalog.h"
#include "online/ghosts/ghost_data.h"
#include "pilot/race.h"

namespace zentrail {

/// What one level key stands for: a section of a track, or the whole of it as in Last Man Standing.
struct Course {
    int track = 0;
    std::optional<int> section;

    static Course Of(const CareerCard& card);
    std::string Key() const;
};

/// One drive over a course, with its recording.
struct Lap {
    RaceSetup setup;
    bool finished = false;
    float seconds = 0;
    GhostData recording;
};

/// Races the course alone; the recording is what the mode takes for its upload once the car has come to rest.
Lap DriveLap(Pilot& pilot, const Course& course, const RaceSetup& setup, const Driver& driver = Driver());

/// The coins that a player may have spent on a car by a track: as many as the tracks up to that one cost.
int CarBudget(int track);

/// The car with all four upgrades at the setup's level.
int CostOf(const RaceSetup& setup);

/// The careful driver's lap in a car that the budget buys, which the house's times are measured against. Of several
/// such cars it takes the middling one; if none gets through, it goes over the budget.
Lap DrivePar(Pilot& pilot, const Course& course);

}  // namespace zentrail
