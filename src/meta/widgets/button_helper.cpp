#include "meta/widgets/button_helper.h"

#include "foundation/sound/sound_manager.h"

namespace zentrail {

void button_helper::OnPointerDown(const PointerEvent&) {
    if (is_sound_click && SoundManager::Instance) SoundManager::Instance->click_sound();
    object().SetScale(zoom_rate);
}

void button_helper::OnPointerUp(const PointerEvent&) { object().SetScale(1); }

}  // namespace zentrail
