#include "race/pickups/coin_rotator.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

constexpr int kStepsToRest = 6;

/// The share of its width that a coin still shows when it is seen from the edge.
constexpr float kThickness = 0.15f;

}  // namespace

void coin_rotator::OnCreate() { time_ = Time::Now(); }

void coin_rotator::OnFrame() {
    if (Time::Now() - time_ <= time_beat) return;
    ++count;
    time_ = Time::Now() + (count % kStepsToRest == 0 ? 1 : 0);
    const float width = std::abs(std::cos(Radians(angle_rotate * count)));
    object().SetLocalScale({std::max(width, kThickness), 1});
}

}  // namespace zentrail
