#include "pilot/road_poses.h"

namespace zentrail {

std::vector<GhostFrame::State> OnTheRoad(const TrackProfile& road, float x, const Axles& axles) {
    const auto wheel_at = [&](float at) { return Vec2{at, road.RoadHeightAt(at) + axles.radius}; };
    const Vec2 back = wheel_at(x + axles.back);
    const float wheelbase = axles.front - axles.back;
    // Nearer on a slope, so that the wheels stay as far apart as their axles are.
    float reach = wheelbase;
    for (int step = 0; step < 8; ++step) reach *= wheelbase / Distance(back, wheel_at(x + axles.back + reach));
    const Vec2 front = wheel_at(x + axles.back + reach);
    const float tilt = (front - back).Angle();
    const Vec2 body = back + (front - back) * (-axles.back / wheelbase) + Vec2::Up().Rotated(tilt) * axles.depth;
    return {{body, tilt < 0 ? tilt + 360 : tilt}, {back, 0}, {front, 0}};
}

}  // namespace zentrail
