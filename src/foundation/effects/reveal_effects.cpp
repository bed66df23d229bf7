/*
 * Hides objects by scaling them to 0 and brings them back, either at once or through a pop-in
 * tween.
 */
#include "foundation/effects/reveal_effects.h"

#include "engine/scene/tween.h"
#include "foundation/sound/sound_manager.h"

namespace zentrail {

void effect_popup_show::OnStart() {
    object().SetScale(0.6f);
    Tween::ScaleTo(object(), 1, time_duration, Ease::OutBack);
    if (is_sound_popup && SoundManager::Instance) SoundManager::Instance->swipe_sound();
    // The component is finished once the tween has started, since the tween runs on the object and
    // does not need it.
    Destroy();
}

Sequence hide_seconds::HideAndReturn() {
    // A pop-in that is still running would bring the object straight back.
    Tween::StopAll(object());
    object().SetScale(0);
    co_await Seconds(seconds_wait);
    object().Add<effect_popup_show>(false);
    Destroy();
}

Sequence show_zoom_after_seconds::ShowLater() {
    object().SetScale(0);
    co_await Seconds(seconds_wait);
    object().SetScale(1);
}

}  // namespace zentrail
