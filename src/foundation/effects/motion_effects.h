#pragma once

#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

/// Scales its object from `scale_begin` up to `scale_end` and back to 1, and then removes itself.
class effect_zoom_v1 : public Component {
public:
    float time_duration = 0.5f;
    float time_beat = 0.02f;
    float scale_begin = 0;
    float scale_end = 1.2f;

    /// How many steps the zoom takes.
    float amount_change() const { return time_duration / time_beat; }

    /// One swell from the normal size to `peak` and back, unless the object is in the middle of one.
    static void Pulse(Object& object, float peak, float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    Beat beat_;
    float amount_zoom_ = 0;
    bool is_zoom_out_ = false;
};

/// Turns its object from `angle_begin` to just past `angle_end`, both 0..360 degrees, and then removes itself.
class effect_rotate : public Component {
public:
    float time_duration = 0.5f;
    float time_beat = 0.02f;
    float angle_begin = 0;
    float angle_end = 45;

    /// Set this when the angle falls.
    bool is_reverse = false;

    /// How many steps the turn takes, and the degrees of each.
    float amount_change() const { return time_duration / time_beat; }
    float amount_rotate_per_beat() const { return (angle_end - angle_begin) / amount_change(); }

private:
    void OnStart() override;
    void OnFrame() override;

    Beat beat_;
};

/// Wiggles its object for `time_duration` seconds, levels it and removes itself.
class effect_shake : public Component {
public:
    float time_duration = 3;
    float rest_time = 60;
    float time_beat = 0.02f;
    bool direction_left = true;
    float ROTATION_Z_MAX = 10;

private:
    void OnStart() override;
    void OnFrame() override;

    Beat beat_;
    double time_begin_ = 0;
};

/// Sets the time scale to `slow_percent`, which must be above 0, for `time_slow` seconds of game time.
class effect_slow : public Component {
public:
    float slow_percent = 0;
    float time_slow = 1;

private:
    void OnStart() override { Run(SlowDown()); }

    Sequence SlowDown();
};

}  // namespace zentrail
