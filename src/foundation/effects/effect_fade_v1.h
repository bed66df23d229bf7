#pragma once

#include "engine/core/color.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

class Shadow;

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

    /// The object has no graphic.
    bool is_empty_obj = false;

    /// The colours at full opacity, as `init` found them.
    Color color_start, color_shadow, color_outline;

    /// Readies the object and all below it with their present colours; inactive ones take no part.
    static effect_fade_v1& init(Object& go);
    static void transparent(Object& go);
    static void clear(Object& go, bool is_reset_full_alpha);

    float time_duration_use() const { return time_duration_custom == -1 ? *time_duration : time_duration_custom; }
    float amount_time_beat() const { return time_duration_use() / time_beat; }

    /// The first and the second effect behind the graphic, of whichever kind; null where there is none.
    Shadow* shadow() const { return EffectAt(0); }
    Shadow* outline() const { return EffectAt(1); }

    void renew();

    /// At the end of the fade the object is deactivated, or destroyed.
    void hide_fade_out();
    void hide_fade_out_and_destroy();

    /// Fades in from the present opacity, or from nothing after a moment.
    void show_fade_in();
    void show_fade_in_from_new();

private:
    void OnFrame() override;

    Shadow* EffectAt(std::size_t index) const;

    /// Calls `visit` with each colour that fades and the one recorded for it.
    void ForEachColor(const auto& visit);
    void RestoreColors();

    /// Takes a step if one is due, out (-1) or in (1); true once all are taken.
    bool Step(float direction);
    void PassToChildren(void (effect_fade_v1::*action)());
    Sequence AppearFromNothing();

    Beat beat_;
    float count_beat_ = 0;
};

}  // namespace zentrail
