#pragma once

#include "foundation/effects/reveal_effects.h"
#include "foundation/popups/popup_core.h"

namespace zentrail {

class Text;

/// What the popups that present a reward share. The opener has credited it; closing flies it to the wallet display.
class RewardPopup : public popup_core {
public:
    /// Run once the popup has closed; every opening clears it.
    kirv_event onCloseAction;

    Ref<Object> close_btn, close_panel, ok_btn;
    Ref<Text> coin_amount_txt, exp_amount_txt;

    /// Where the flying coins and the flying experience start.
    Ref<Object> preview_coin_obj, exp_icon;

    float time_delay_sound = effect_popup_show::time_duration_default * 0.25f;
    int bars = 0;
    int coin_amount = 0;

    /// Below 0, no coins fly.
    int coin_shop_index = -1;
    int exp_amount = 0;
    bool is_close_outside = true;

    /// Plays the sound of the gold if there is any, or else of the coins.
    void set_sound(int index_gold, int index_coin_shop);

    void effect_and_close() { close_delay(LaunchIcons()); }
    void get_things() { effect_and_close(); }

    /// Hides the buttons at once, so that a reward flies only once, and closes after that many seconds.
    virtual void close_delay(float seconds) { Run(CloseAfter(seconds)); }

protected:
    /// Returns the delay of the last wave of icons.
    virtual float LaunchIcons();
    void ShowButtons(bool shown);

private:
    void OnStart() override;

    Sequence CloseAfter(float seconds);
};

}  // namespace zentrail
