/*
 * Shows a reward with its amounts and pictures and sends the gold icons flying to their counter. A
 * single cached popup serves every reward, so load first clears what the last one left running,
 * then fills in the new data and shows it. The stored amounts and indexes are what LaunchIcons
 * works from later.
 */
#include "foundation/popups/receive_gui_popup.h"

#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"

namespace zentrail {
namespace {

// The label's parent is switched, so the whole row disappears for an amount of 0 or less.
void ShowRow(Text& label, int amount) {
    label.text = std::to_string(amount);
    label.object().Parent()->SetActive(amount > 0);
}

/// Shows only the picture at `index`, which becomes `chosen`; an index outside the list shows none.
void ChoosePicture(const std::vector<Ref<Object>>& pictures, int index, Ref<Object>& chosen) {
    // The signed size lets an index of -1 compare properly and match nothing. In that case
    // `chosen` keeps its earlier picture.
    for (int i = 0; i < std::ssize(pictures); ++i) {
        pictures[i]->SetActive(i == index);
        if (i == index) chosen = pictures[i];
    }
}

}  // namespace

receive_GUI_popup& receive_GUI_popup::load(const std::string& message, int bars, int gold_index, int coins,
                                           int coin_shop_index, int exp_amount, bool is_close_outside) {
    auto& popup = resources_controller_v1::Cached<receive_GUI_popup>(prefabs::kReceive, share_GUI::child());
    // A reward that comes while the last one is closing must not be closed with it.
    popup.StopSequences();
    // Otherwise the previous reward's action would run for this one. A caller that wants its own
    // has to set it on the returned popup, after load.
    popup.onCloseAction = nullptr;
    popup.set_data(message, bars, gold_index, coins, coin_shop_index, exp_amount, is_close_outside);
    // Silent, because set_data has already called set_sound for this reward.
    popup.show(false);
    return popup;
}

void receive_GUI_popup::set_data(const std::string& message, int gold_bars, int index_gold, int coins,
                                 int index_coin_shop, int experience, bool closes_outside) {
    bars = gold_bars;
    gold_index = index_gold;
    coin_amount = coins;
    coin_shop_index = index_coin_shop;
    exp_amount = experience;
    is_close_outside = closes_outside;

    ShowRow(*gold_amount_txt, bars);
    ShowRow(*coin_amount_txt, coin_amount);
    ShowRow(*exp_amount_txt, exp_amount);
    message_txt->text = message;
    ShowButtons(true);
    set_preview(gold_index, coin_shop_index);
    set_sound(gold_index, coin_shop_index);
}

void receive_GUI_popup::set_preview(int index_gold, int index_coin_shop) {
    ChoosePicture(list_gold_img, index_gold, preview_gold_obj);
    ChoosePicture(list_coin_shop_img, index_coin_shop, preview_coin_obj);
}

float receive_GUI_popup::LaunchIcons() {
    float delay = 0;
    // Index 0 is a valid picture and a negative one means no gold. The test also keeps a picture
    // left from an earlier reward from being used as the starting point.
    if (gold_index >= 0) {
        const Ref<Object>& counter = shop_GUI::Instance->icon_gold;
        delay = effect_earning::spawn_GUI(effect_earning::TYPE::GOLD, preview_gold_obj, counter, bars);
    }
    // The longer delay is returned, so that a wait based on it covers both the gold and the icons
    // of the base class.
    return std::max(delay, RewardPopup::LaunchIcons());
}

}  // namespace zentrail
