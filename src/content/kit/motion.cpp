/*
 * Moves objects a little further each frame by real time; the two that shift position add only the
 * change since the last frame.
 */
#include "content/kit/motion.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace zentrail::kit {

void Spin::OnFrame() { object().Rotate(-speed_ * Time::RealDelta()); }

void Bob::OnFrame() {
    const float before = std::sin(Radians(phase_));
    phase_ = WrapAngle(phase_ + 360 * Time::RealDelta() / period_);
    object().SetLocalPosition(object().LocalPosition() + reach_ * (std::sin(Radians(phase_)) - before));
}

void Throb::OnFrame() {
    phase_ = std::fmod(phase_ + Time::RealDelta() / period_, 1.0f);
    object().SetScale(Lerp(smallest_, largest_, (1 - std::cos(Radians(360 * phase_))) / 2));
}

void Roll::OnFrame() {
    // With a period of 100, travel from 98 by 4 wraps to 2, and the object jumps 98 - 2 = 96
    // right.
    const float before = std::exchange(travelled_, std::fmod(travelled_ + speed_ * Time::RealDelta(), period_));
    object().SetLocalPosition(object().LocalPosition() + Vec2{before - travelled_, 0});
}

}  // namespace zentrail::kit
