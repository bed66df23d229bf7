/*
 * Runs the home screen's level text, its NO2 shop and its gift messages. A refresh redraws the
 * level, the badges and whichever of the garage and map lists exist, so it has to follow a change
 * that these show. Buying NO2 and awarding a gift both change the stored amounts first and the
 * display after that. Apart from this, a GUI_manager makes sure that a single one of its kind
 * stays.
 */
#include "meta/home/home_gui.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "foundation/game_controller.h"
#include "foundation/keys.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/popups/receive_gui_popup.h"
#include "foundation/wallet/shop_gui.h"
#include "localization/string_localized.h"
#include "meta/garage/garage_selector_gui.h"
#include "meta/home/home_manager.h"
#include "meta/home/level_gui.h"
#include "meta/home/tab_manager.h"
#include "meta/tracks/map_data.h"
#include "meta/widgets/badge_sign.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void home_GUI::OnCreate() {
    Instance = this;
    // A stored 0 counts as locked, so this gives the player car 0 before OnStart loads the lists.
    Prefs::SetInt(keys::Car(0), 1);
    clear_play_home();
}

void home_GUI::OnStart() {
    refresh();
    if (!level_GUI::Instance) level_GUI::loadSilent();
}

void home_GUI::clear_play_home() {
    if (loading_GUI_v1::Instance) loading_GUI_v1::Instance->close();
}

void home_GUI::refresh() {
    refresh_level();
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    if (auto* garage = garage_selector_GUI::Instance()) garage->LoadItemInfor();
    if (map_data::Instance) map_data::Instance->LoadItemInfor();
}

void home_GUI::refresh_level() {
    if (level_txt) level_txt->text = "XP LEVEL " + std::to_string(MoneyHandler::Level());
}

void home_GUI::show_NO2(bool status) {
    const bool is_full = game_controller::NO2_is_MAX();
    NO2_container->SetActive(status);
    NO2_amount_txt->text = "x" + std::to_string(game_controller::NO2_amount());
    NO2_price_txt->text = is_full ? "MAX" : std::to_string(MoneyHandler::no2CoinPrice);
    NO2_gold_icon->SetActive(!is_full);
}

void home_GUI::buy_NO2() {
    const bool is_full = game_controller::NO2_is_MAX();
    // Logged before the checks, so a press with a full stock or too few coins counts as well.
    analytics_v3::log("garage", "buy_NO2", is_full ? "MAX" : "");
    if (is_full) return;
    if (MoneyHandler::Coins() < MoneyHandler::no2CoinPrice) {
        HomeManager::Instance->OpenStoreAt(HomeManager::kCoinPacksSection, "NO2", ui_helper::PLACE::GARAGE);
        return;
    }

    MoneyHandler::AddCoins(-MoneyHandler::no2CoinPrice);
    game_controller::set_NO2_amount(game_controller::NO2_amount() + 1);
    shop_GUI::Instance->set_money_text(0, -MoneyHandler::no2CoinPrice, 0);
    // Reads the new amount back, and shows MAX in place of the price if this was the last one that
    // fits.
    show_NO2(true);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::NO2);
}

void home_GUI::show_popup_gift() {
    HomeManager::Instance->CloseAll();
    ui_helper::Instance->change_background(false);
    ui_helper::sound_swipe();
    tab_manager::Instance->clear_tab_active();
    ui_helper::Instance->show_back_btn(ui_helper::PLACE::MAP);
    analytics_v3::log("gift", "", "");
}

void home_GUI::AwardDailyBonus(int amount, const std::string& dayString, int /*day*/,
                               MoneyHandler::MoneyType moneyType) {
    using enum MoneyHandler::MoneyType;
    Log::Info("Award for Day: {}", dayString);
    MoneyHandler::AddMoney(moneyType, amount);

    // For All the popup names the full amount in both: 50 gives 50 bars and 50 coins. A type that
    // is none of these gives 0 and 0.
    const int bars = moneyType == All || moneyType == Bars ? amount : 0;
    const int coins = moneyType == All || moneyType == Coins ? amount : 0;
    const std::string title = fmt::format("{}: {}", string_localized::today_s_gift(), dayString);
    receive_GUI_popup::load(title, bars, 1, coins, 1, 0, false);
    refresh();
}

void GUI_manager::OnCreate() {
    if (Instance) {
        // The first one stays; a later one takes its whole object down with it, not just the
        // component.
        object().Destroy();
    } else {
        Instance = this;
    }
}

}  // namespace zentrail
