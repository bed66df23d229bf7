#pragma once

#include <vector>

#include "content/data/track_profile.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail {

/// Where a car's wheels hang from its body, in metres: the back and the front axle along the body, how far below its
/// middle, and the wheels' radius.
struct Axles {
    float back = -2;
    float front = 2;
    float depth = 1;
    float radius = 1;
};

/// The body and the two wheels of a car standing on the road at `x`, tilted as the road is, with its wheels as far
/// apart as its axles also on a slope; as a ghost records them.
std::vector<GhostFrame::State> OnTheRoad(const TrackProfile& road, float x, const Axles& axles = {});

}  // namespace zentrail
