/*
 * Fills and shows the chest popup at the end of a race. `load` fetches the popup, clears its old
 * close action, sets the data and only then shows it; closing it first tells the game over screen.
 */
#include "race/screens/receive_gui_popup_game_over.h"

#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "race/screens/game_over_gui.h"

namespace zentrail {

receive_GUI_popup_game_over& receive_GUI_popup_game_over::load(int coins, int coin_shop_index, int exp_amount,
                                                               bool is_close_outside, bool newRecord,
                                                               int newRecordCoins, int newRecordXP) {
    auto& popup = resources_controller_v1::Cached<receive_GUI_popup_game_over>(prefabs::kChest, share_GUI::child());
    // A cached popup can still hold the action of its previous use. A caller that wants one sets
    // it on the returned popup.
    popup.onCloseAction = nullptr;
    popup.set_data(coins, coin_shop_index, exp_amount, is_close_outside, newRecord, newRecordCoins, newRecordXP);
    popup.show(false);
    return popup;
}

void receive_GUI_popup_game_over::set_data(int coins, int index_coin_shop, int experience, bool closes_outside,
                                           bool is_record, int record_coins, int record_experience) {
    coin_amount = coins;
    coin_shop_index = index_coin_shop;
    exp_amount = experience;
    is_close_outside = closes_outside;
    newRecord = is_record;
    newRecordCoins = record_coins;
    newRecordXP = record_experience;

    // The bonus is taken out of the total because it has its own row: 500 coins with a record
    // bonus of 200 show as 300 and 200. Without a record the full total is shown, whatever
    // `newRecordCoins` holds.
    coin_amount_txt->text = std::to_string(coin_amount - (newRecord ? newRecordCoins : 0));
    exp_amount_txt->text = std::to_string(exp_amount - (newRecord ? newRecordXP : 0));
    newRecordGO->SetActive(newRecord);
    newRecordCoinsText->text = std::to_string(newRecordCoins);
    newRecordXPText->text = std::to_string(newRecordXP);
    ShowButtons(true);
    set_sound(-1, coin_shop_index);
}

void receive_GUI_popup_game_over::close_delay(float seconds) {
    // The popup can close when no game over screen exists, hence the test. The screen hears of it
    // before the base class begins its delayed close.
    if (game_over_GUI::Instance) game_over_GUI::Instance->OnChestClosed();
    RewardPopup::close_delay(seconds);
}

}  // namespace zentrail
