/*
 * Fades a tree of objects by stepping the alpha of their colours, with one component on each
 * object. Colours have to be recorded by init first, because every step is a share of the recorded
 * alpha and a finished fade-in returns to it. Hide and show only set flags and pass the call down;
 * each component then counts its own steps in OnFrame and ends by itself.
 */
#include "foundation/effects/effect_fade_v1.h"

#include "engine/ui/graphic.h"
#include "engine/ui/shadow.h"
#include "foundation/utilities/helper.h"

namespace zentrail {

void effect_fade_v1::ForEachColor(const auto& visit) {
    if (is_empty_obj) return;
    visit(object().Get<Graphic>().color, color_start);
    if (Shadow* effect = shadow()) visit(effect->color, color_shadow);
    if (Shadow* effect = outline()) visit(effect->color, color_outline);
}

// An inactive child still gets a component, but with is_need_work false, and nothing below it is
// visited.
effect_fade_v1& effect_fade_v1::init(Object& go) {
    auto& fade = go.Add<effect_fade_v1>();
    fade.is_empty_obj = go.Find<Graphic>() == nullptr;
    fade.ForEachColor([](Color shown, Color& recorded) { recorded = shown; });
    fade.beat_.Restart();
    fade.is_need_work = go.IsActive();
    if (fade.is_need_work) {
        for (Object* child : go.Children()) init(*child);
    }
    return fade;
}

void effect_fade_v1::transparent(Object& go) {
    auto* fade = go.Find<effect_fade_v1>();
    if (fade == nullptr || !fade->is_need_work) return;
    fade->ForEachColor([](Color& shown, Color /*recorded*/) { shown.a = 0; });
    for (Object* child : go.Children()) transparent(*child);
}

// Recorded colours go with the component and are not put back here, so a half-faded object keeps
// its present alpha unless is_reset_full_alpha is set.
void effect_fade_v1::clear(Object& go, bool is_reset_full_alpha) {
    go.ForEachInTree([is_reset_full_alpha](const Object& object) {
        if (auto* fade = object.Find<effect_fade_v1>()) fade->Destroy();
        if (is_reset_full_alpha) helper::reset_full_alpha(object);
    });
}

void effect_fade_v1::renew() {
    beat_.Restart();
    count_beat_ = 0;
    RestoreColors();
}

// Colours are restored by renew first, so a fade-out starts at full opacity even when it
// interrupts another fade.
void effect_fade_v1::hide_fade_out() {
    if (!is_need_work) return;
    renew();
    is_fade_out = true;
    PassToChildren(&effect_fade_v1::hide_fade_out);
}

// The flag is set on this object alone: children run the plain fade and are merely deactivated.
void effect_fade_v1::hide_fade_out_and_destroy() {
    is_destroy_after_fade_out = true;
    hide_fade_out();
}

void effect_fade_v1::show_fade_in() {
    if (!is_need_work) return;
    is_fade_out = false;
    object().SetActive(true);
    is_fade_in = true;
    count_beat_ = 0;
    PassToChildren(&effect_fade_v1::show_fade_in);
}

void effect_fade_v1::show_fade_in_from_new() { Run(AppearFromNothing()); }

// Scale 0 keeps the object out of sight during the wait, while its colours are still opaque. The
// steps after the wait run without a pause between them, so the full colours do not flash up.
Sequence effect_fade_v1::AppearFromNothing() {
    object().SetScale(0);
    co_await Seconds(0.1);
    transparent(object());
    object().SetScale(1);
    show_fade_in();
}

void effect_fade_v1::OnFrame() {
    if (is_fade_out && Step(-1)) {
        is_fade_out = false;
        if (is_destroy_after_fade_out) {
            object().Destroy();
        } else {
            object().SetActive(false);
        }
    }
    if (is_fade_in && Step(1)) {
        is_fade_in = false;
        RestoreColors();
    }
}

// With 0.25 s and a beat of 0.02 s the amount is 12.5, so 13 steps are taken, each moving alpha by
// 0.08 of the recorded one. The surplus is clamped on the way out and corrected by RestoreColors
// on the way in.
bool effect_fade_v1::Step(float direction) {
    if (beat_.Strikes(time_beat)) {
        ++count_beat_;
        const float share = direction / amount_time_beat();
        ForEachColor([share](Color& shown, Color recorded) { shown.a = Clamp01(shown.a + share * recorded.a); });
    }
    return count_beat_ >= amount_time_beat();
}

Shadow* effect_fade_v1::EffectAt(std::size_t index) const {
    const std::vector<Shadow*> effects = object().FindAll<Shadow>();
    return index < effects.size() ? effects[index] : nullptr;
}

void effect_fade_v1::RestoreColors() {
    ForEachColor([](Color& shown, Color recorded) { shown = recorded; });
}

void effect_fade_v1::PassToChildren(void (effect_fade_v1::*action)()) {
    // Walking a copy keeps the loop valid if an action changes the child list.
    for (Object* child : std::vector(object().Children())) {
        if (auto* fade = child->Find<effect_fade_v1>()) (fade->*action)();
    }
}

}  // namespace zentrail
