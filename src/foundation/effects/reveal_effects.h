#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Pops its object in, from 0.6 of its size with a little overshoot, in real time.
class effect_popup_show : public Component {
public:
    static constexpr float time_duration_default = 0.5f;

    float time_duration = time_duration_default;
    bool is_sound_popup = true;

    explicit effect_popup_show(bool with_sound = true) : is_sound_popup(with_sound) {}

private:
    void OnStart() override;
};

/// Shrinks its object to nothing, and pops it back in silently after `seconds_wait`.
class hide_seconds : public Component {
public:
    float seconds_wait = 1;

    explicit hide_seconds(float seconds = 1) : seconds_wait(seconds) {}

private:
    void OnStart() override { Run(HideAndReturn()); }

    Sequence HideAndReturn();
};

/// Keeps its object at size 0 for `seconds_wait`.
class show_zoom_after_seconds : public Component {
public:
    float seconds_wait = 1;

    explicit show_zoom_after_seconds(float seconds = 1) : seconds_wait(seconds) {}

private:
    void OnStart() override { Run(ShowLater()); }

    Sequence ShowLater();
};

}  // namespace zentrail
