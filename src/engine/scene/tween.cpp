/*
 * Runs an animation as a component on the object it changes: the static calls replace a tween of
 * the same property with a new one, and OnFrame writes the eased value until the time is up.
 */
#include "engine/scene/tween.h"

#include "engine/core/time.h"

namespace zentrail {

float Eased(Ease ease, float t) {
    // The exponential curve reaches only 1 - 2^-10, about 0.999, so the end is set exactly.
    if (t >= 1) return 1;
    if (ease == Ease::OutExpo) return 1 - std::exp2(-10 * t);
    constexpr float kOvershoot = 1.70158f;
    const float left = t - 1;
    // At t = 0.5, `left` is -0.5 and the result about 1.088, beyond the target; at t = 0 it is 0.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

void Tween::MoveTo(Object& object, Vec2 position, float seconds, Ease ease) {
    Begin(object, Property::Position, object.Position().xy(), position, seconds, ease);
}

void Tween::ScaleTo(Object& object, float scale, float seconds, Ease ease) {
    Begin(object, Property::Scale, object.LocalScale(), {scale, scale}, seconds, ease);
}

void Tween::StopAll(Object& object) {
    for (Tween* tween : object.FindAll<Tween>()) tween->Destroy();
}

void Tween::Begin(Object& object, Property property, Vec2 from, Vec2 to, float seconds, Ease ease) {
    for (Tween* running : object.FindAll<Tween>()) {
        if (running->property_ == property) running->Destroy();
    }
    object.Add<Tween>(property, from, to, seconds, ease);
}

void Tween::OnFrame() {
    // Capped, so that the stall of a scene load does not swallow the movement.
    elapsed_ += std::min(Time::RealDelta(), Time::kLongestFrame);
    // A length of zero goes straight to 1, without a division.
    const float t = elapsed_ < seconds_ ? elapsed_ / seconds_ : 1;
    const Vec2 value = from_ + (to_ - from_) * Eased(ease_, t);
    if (property_ == Property::Position) {
        object().SetPosition(value);
    } else {
        object().SetLocalScale(value);
    }
    if (t >= 1) Destroy();
}

}  // namespace zentrail
