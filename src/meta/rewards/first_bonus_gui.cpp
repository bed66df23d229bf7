/*
 * Pays the new player's gift through a popup. load opens the cached popup and logs the event;
 * get_bonus marks the gift as taken, closes, adds the money and shows the amounts in a second
 * popup. Neither of them reads the stored mark, so that question is left to whoever opens the
 * popup.
 */
#include "meta/rewards/first_bonus_gui.h"

#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/popups/receive_gui_popup.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "meta/home/home_gui.h"
#include "meta/wallet/money_handler.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void first_bonus_GUI::load() {
    auto& popup = resources_controller_v1::Cached<first_bonus_GUI>(prefabs::kFirstBonus, share_GUI::child());
    Analytics::Log("day0_reward");
    popup.show(true);
}

bool first_bonus_GUI::hasRewardedFirstBonus() { return Prefs::GetInt(keys::kFirstBonus) == 1; }
void first_bonus_GUI::set_hasRewardedFirstBonus(bool is_taken) { Prefs::SetInt(keys::kFirstBonus, is_taken ? 1 : 0); }

void first_bonus_GUI::get_bonus() {
    const MoneyHandler::Effect& gift = *MoneyHandler::GetEffect("FirstLaunch", false);
    // The mark is stored before the money is added, so an interruption between the two cannot lead
    // to a second payment.
    set_hasRewardedFirstBonus(true);
    close();
    MoneyHandler::AddMoney(gift.barAmount, gift.coinAmount, gift.experience);
    receive_GUI_popup::load("Welcome gift by\nVostrel!", gift.barAmount, 1, gift.coinAmount, 0, gift.experience, false);
    if (home_GUI::Instance) home_GUI::Instance->refresh();
}

}  // namespace zentrail
