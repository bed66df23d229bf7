/*
 * Plays a reward's sound and carries the popup from a button press to its closing. OnStart gives
 * both buttons the same handler; it launches the icons, and the delay that LaunchIcons returns
 * sets how long CloseAfter waits before it closes the popup.
 */
#include "foundation/popups/reward_popup.h"

#include "engine/ui/button.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"

namespace zentrail {

void RewardPopup::OnStart() {
    for (const Ref<Object>& button : {close_btn, ok_btn}) {
        button->Get<Button>().ReplaceListeners([this] { effect_and_close(); });
    }
}

void RewardPopup::set_sound(int index_gold, int index_coin_shop) {
    const SoundManager& sounds = *SoundManager::Instance;
    if (index_gold >= 0) {
        const SoundManager::Source& shine = index_gold == 0 ? sounds.gold_shin_low : sounds.gold_shin_high;
        Run(SoundManager::play_scale_delay(shine, 1, time_delay_sound));
    } else if (index_coin_shop >= 0) {
        Run(SoundManager::play_scale_delay(sounds.coin_earning_one, 3, time_delay_sound));
    }
}

float RewardPopup::LaunchIcons() {
    using enum effect_earning::TYPE;
    float delay = 0;
    if (coin_shop_index >= 0) {
        delay = effect_earning::spawn_GUI(COIN, preview_coin_obj, shop_GUI::Instance->icon_coin, coin_amount);
    }
    if (exp_amount > 0) {
        // The longer delay counts: with 0.8 for the coins and 1.2 for the experience, the popup
        // waits 1.2 seconds.
        delay = std::max(delay, effect_earning::spawn_GUI(EXP, exp_icon, shop_GUI::Instance->icon_exp, exp_amount));
    }
    return delay;
}

void RewardPopup::ShowButtons(bool shown) {
    close_btn->SetActive(shown);
    ok_btn->SetActive(shown);
}

Sequence RewardPopup::CloseAfter(float seconds) {
    ShowButtons(false);
    co_await Seconds(seconds);
    close();
    // Emptied before the call, so that the action runs once and may itself set a new one.
    if (onCloseAction) std::exchange(onCloseAction, nullptr)();
}

}  // namespace zentrail
