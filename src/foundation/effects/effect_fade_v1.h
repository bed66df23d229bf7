#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

/// Fades an object's graphic with its shadow and outline. Every object of a faded tree carries one of its own.
class effect_fade_v1 : public Component {
public:
    static inline Static<float> time_duration{0.25f};

    /// -1 takes `time_duration`.
    float time_duration_custom = -1;
    float time_beat = 0.02f;

    /// False makes fades pass this object over.
    bool is_need_work = true;
    bool is_fade_out = false;
    bool is_fade_in = false;
    bool is_destroy_after_fade_out = false;

    /// Readies the object and all below it with their present colours; inactive ones take no part.
    static effect_fade_v1& init(Object& go);
    static void transparent(Object& go);
    static void clear(Object& go, bool is_reset_full_alpha);

    float time_duration_use() const { return time_duration_custom == -1 ? *time_duration : time_duration_custom; }
    float amount_time_beat() const { return time_duration_use() / time_beat; }

    /// The object has no graphic.
    bool is_empty_obj() const { return start_colors_.empty(); }

    void renew();

    /// At the end of the fade the object is deactivated, or destroyed.
    void hide_fade_out();
    void hide_fade_out_and_destroy();

    /// Fades in from the present opacity, or from nothing after a moment.
    void show_fade_in();
    void show_fade_in_from_new();

private:
    void OnFrame() override;

    /// The colours that fade: the graphic's, then those of its effects.
    std::vector<Color*> Colors() const;
    void RestoreColors();

    /// Takes a step if one is due, out (-1) or in (1); true once all are taken.
    bool Step(float direction);
    void PassToChildren(void (effect_fade_v1::*action)());
    Sequence AppearFromNothing();

    std::vector<Color> start_colors_;
    Beat beat_;
    float count_beat_ = 0;
};

}  // namespace zentrail
