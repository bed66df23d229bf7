#pragma once

#include <optional>
#include <string>

#include "content/data/track_catalog.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail::server {

/// Where a run's car drives: the ground and the pull of its track, and the section's stretch of it.
struct Course {
    const TrackSpec* track = nullptr;
    float start = 0;
    float finish = 0;

    /// The time below which no car of the game finishes the stretch, in seconds.
    float fastest = 0;
};

/// The time below which no car finishes a section of a track, in seconds; the section after the last is the whole
/// track.
float FastestTime(int track, int section);

/// How far a ghost goes in each of the measures that runs are held to; the server refuses a run whose figures pass
/// the most that the game's own cars showed, with a margin.
struct MotionFigures {
    /// Metres by which a wheel's rim or the body's middle lies under the ground.
    float sunk = 0;

    /// Metres by which a wheel lies beyond where its suspension can hold it on the body.
    float strayed = 0;

    /// Metres a second by which the car rose in one flight more than its nitro lifts it, against gravity's pull.
    float lifted = 0;

    /// Metres a second by which the car's speed rose more than its nitro and a rise at gravity's rate let it.
    float sped_up = 0;
};

/// The figures of a ghost whose samples were taken as the game takes them, in a race that lasted `runtime` seconds;
/// every figure is 0 for a car that the server does not know, which the catalogue's check refuses.
MotionFigures MeasureMotion(const GhostData& ghost, const TrackSpec& track, float runtime);

/// Why no car of the game could have moved as this ghost does, in a sentence for the player; nothing if one could.
std::optional<std::string> ProblemWithMotion(const GhostData& ghost, const Course& course, bool finished,
                                             float runtime);

}  // namespace zentrail::server
