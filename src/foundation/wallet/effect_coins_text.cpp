/*
 * Every frame lifts the text by `speed` and, while it has an anchor, takes its x from the anchor's
 * place on the screen, as a sequence started by `renew` waits and then fades it out.
 */
#include "foundation/wallet/effect_coins_text.h"

#include "engine/graphics/camera.h"
#include "foundation/effects/effect_fade_v1.h"

namespace zentrail {

void effect_coins_text::renew() {
    object().SetActive(true);
    Run(FadeAway());
}

Sequence effect_coins_text::FadeAway() {
    // A text that is used again already has its fade, which is restarted here instead of adding a
    // second.
    auto* earlier = object().Find<effect_fade_v1>();
    effect_fade_v1& fade = earlier != nullptr ? *earlier : effect_fade_v1::init(object());
    fade.is_fade_out = false;
    fade.renew();
    co_await Seconds(second_wait_fade_out);

    fade.time_duration_custom = 0.5f;
    fade.hide_fade_out();
}

void effect_coins_text::OnFrame() {
    Vec3 position = object().Position() + Vec2::Up() * speed;
    const Camera* camera = Camera::Main();
    if (anchor_sprite && camera != nullptr) position.x = camera->WorldToScreen(anchor_sprite->Position()).x;
    object().SetPosition(position);
}

}  // namespace zentrail
