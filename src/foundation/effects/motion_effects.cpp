/*
 * Moves, turns, shakes or slows things for a while through components that remove themselves when
 * done. Zoom, rotation and shake advance by a fixed amount on each strike of their beat, while the
 * slowdown is a sequence that waits.
 */
#include "foundation/effects/motion_effects.h"

namespace zentrail {

void effect_zoom_v1::Pulse(Object& object, float peak, float seconds) {
    if (object.Find<effect_zoom_v1>() != nullptr) return;
    auto& zoom = object.Add<effect_zoom_v1>();
    zoom.scale_begin = 1;
    zoom.scale_end = peak;
    zoom.time_duration = seconds;
}

void effect_zoom_v1::OnStart() {
    beat_.Restart();
    // The whole path is the climb plus the way back to 1. From 0 to 1.2 that is 1.2 + 0.2 = 1.4,
    // or 0.056 for each of 25 steps.
    const float up_and_down = (scale_end - scale_begin) + (scale_end - 1);
    amount_zoom_ = up_and_down / amount_change();
    object().SetScale(scale_begin);
}

void effect_zoom_v1::OnFrame() {
    if (!beat_.Strikes(time_beat)) return;
    float scale = object().LocalScale().x;
    is_zoom_out_ |= scale > scale_end;
    scale += is_zoom_out_ ? -amount_zoom_ : amount_zoom_;
    if (is_zoom_out_ && scale < 1) {
        scale = 1;
        Destroy();
    } else if (!is_zoom_out_ && scale > scale_end) {
        // Just over the top, so that the next step turns round.
        scale = scale_end + 0.001f;
    }
    object().SetScale(scale);
}

void effect_rotate::OnStart() {
    beat_.Restart();
    object().SetRotation(angle_begin);
}

void effect_rotate::OnFrame() {
    if (!beat_.Strikes(time_beat)) return;
    object().Rotate(amount_rotate_per_beat());
    const float angle = object().Rotation();
    // The test is strict, so the turn ends past the target: steps of 1.8 degrees towards 45 stop
    // near 46.8.
    if (is_reverse ? angle < angle_end : angle > angle_end) Destroy();
}

void effect_shake::OnStart() {
    beat_.Restart();
    time_begin_ = Time::Now();
}

void effect_shake::OnFrame() {
    if (Time::Now() - time_begin_ > time_duration) {
        object().SetLocalRotation(0);
        Destroy();
    } else if (beat_.Strikes(time_beat)) {
        const float direction = direction_left ? 1 : -1;
        object().Rotate(direction);
        // Multiplying by the direction lets one test serve both sides: -11 degrees while turning
        // by -1 gives 11, which is over 10.
        if (DeltaAngle(0, object().LocalRotation()) * direction > ROTATION_Z_MAX) direction_left = !direction_left;
    }
}

Sequence effect_slow::SlowDown() {
    // The wait below runs on the slowed clock, so at 0.5 one second lasts about two real ones.
    Time::SetScale(slow_percent);
    co_await Seconds(time_slow);
    Destroy();
    Time::SetScale(1);
}

}  // namespace zentrail
