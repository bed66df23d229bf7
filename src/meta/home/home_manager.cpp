/*
 * Does the home screen's start-up duties and switches between its panels. SwitchTo holds the
 * common steps: close everything, show one panel, then set background, tab and back button; the
 * upgrade panel and the experience popup take their own shorter ways. Clicks arrive from
 * tab_manager and ui_helper, which are in turn told the new tab and back target. Stored flags keep
 * the two start-up jobs on saved data from running again on a later start.
 */
#include "meta/home/home_manager.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/sound/sound_manager.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_gui.h"
#include "meta/home/level_gui.h"
#include "meta/home/tab_manager.h"
#include "meta/rewards/first_bonus_gui.h"
#include "meta/settings/settings_gui.h"
#include "meta/store/store_menu.h"
#include "meta/tracks/map_data.h"
#include "meta/tutorial/tutorial_gui.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "online/account/user_name.h"
#include "race/game_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics.h"

namespace zentrail {

namespace {

using PLACE = ui_helper::PLACE;

// The switch for ads is asked first, so the ad manager is not touched while ads are off.
void OfferInterstitial() {
    if (AdManager::AdsEnabled()) AdManager::Instance->ShowInterstitial();
}

/// Reports the levels that a player had reached before level-ups were reported, once.
void LogFirstLevels() {
    if (Prefs::Has(keys::kLoggedFirstLevels)) return;
    // Capped at the top level. A player at level 3 yields XP_level1, XP_level2 and XP_level3.
    const int reached = std::min(MoneyHandler::Level(), MoneyHandler::kMaxLevel);
    for (int level = 1; level <= reached; ++level) Analytics::Log("XP_level" + std::to_string(level));
    Prefs::SetInt(keys::kLoggedFirstLevels, 1);
}

void StartTutorialRace() {
    tutorial_GUI::SelectTutorialRace();
    GameManager::StartGame();
}

// A key that was never saved stays absent instead of being written as 0. A saved 3 becomes 6; the
// saturating sum and the clamp keep a huge or negative value within 0..kMaxLevel.
void DoubleUpgradeLevel(const std::string& key) {
    if (!Prefs::Has(key)) return;
    const int level = Prefs::GetInt(key);
    Prefs::SetInt(key, std::clamp(SaturatedSum(level, level), 0, UpgradeCar::kMaxLevel));
}

}  // namespace

void HomeManager::OnCreate() {
    Instance = this;
    LogFirstLevels();
    Update128();
    UserName::HomeInit();
}

// A player who has not seen the tutorial goes straight into its race, and the first bonus waits
// for a later start of this screen. At most one of the two runs per start.
void HomeManager::OnStart() {
    SoundManager::Instance->LoadMusicAndSound();
    SoundManager::Instance->stop_level_music();
    if (!tutorial_GUI::hasShown()) {
        StartTutorialRace();
    } else if (!first_bonus_GUI::hasRewardedFirstBonus()) {
        first_bonus_GUI::load();
    }
}

void HomeManager::OnFrame() {
    // The request is cleared as it is read, so it leads to one offer only, and it is used up even
    // when ads are off.
    if (std::exchange(*ShowInterstitial, false)) OfferInterstitial();
}

void HomeManager::Update128() const {
    Log::Info("trying to update to 128");
    // Doubling is not repeatable: a level of 2 would become 4, then 8. This flag is what limits it
    // to one pass.
    if (Prefs::Has(keys::kUpgradesMigrated)) return;

    Log::Info("updating");
    const int car_count = garage_selector_GUI::OfHome().CarCount();
    for (int car = 0; car < car_count; ++car) {
        for (const auto category : UpgradeCar::kCategories) DoubleUpgradeLevel(UpgradeCar::LevelKey(category, car));
    }
    // Set only after the loop has gone through every category of every car, then saved along with
    // the new levels.
    Prefs::SetInt(keys::kUpgradesMigrated, 1);
    Prefs::Save();
}

// The current tab is left alone, so a caller that opens something else must set it. Closing the
// experience popup does nothing if it has not been created.
void HomeManager::CloseAll() {
    for (const Ref<Object>& panel :
         {mapPanel, championshipPanel, vehiclePanel, upgradeCarPanel, rank_panel, IAPPanel}) {
        panel->SetActive(false);
    }
    vehiclePanel->Get<vehicle_selector>().unlock_btn->SetActive(false);
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    level_GUI::close_static();
}

// CloseAll has to come first, since it would hide the very panel that is being opened. The garage
// background goes with the vehicle panel alone.
void HomeManager::SwitchTo(Object& panel, const Ref<Object>& tab, PLACE back_to) {
    CloseAll();
    panel.SetActive(true);
    ui_helper::Instance->change_background(vehiclePanel == &panel);
    ui_helper::sound_swipe();
    tab_manager::Instance->set_tab_active(tab);
    ui_helper::Instance->show_back_btn(back_to);
}

void HomeManager::OpenMapPanel() {
    mapPanel->Get<map_data>().LoadItemInfor();
    SwitchTo(*mapPanel, tab_manager::Instance->item_map, PLACE::NONE);
}

void HomeManager::OpenChampionshipPanel() {
    SwitchTo(*championshipPanel, tab_manager::Instance->item_championship, PLACE::MAP);
    OfferInterstitial();
}

void HomeManager::OpenVehiclePanel() {
    // Read before SwitchTo, whose CloseAll hides the championship panel; afterwards the answer
    // would be MAP every time.
    const PLACE came_from = championshipPanel->IsActive() ? PLACE::CHAMPIONSHIP : PLACE::MAP;
    SwitchTo(*vehiclePanel, tab_manager::Instance->item_garage, came_from);
    home_GUI::Instance->show_NO2(true);
    OfferInterstitial();
}

// Tab, background and back button keep the state of the screen that led here.
void HomeManager::OpenUpgradeVehiclePanel() {
    CloseAll();
    upgradeCarPanel->SetActive(true);
    OfferInterstitial();
}

// The experience popup is not one of the six panels and may not exist yet, so it is loaded on
// demand and the steps of SwitchTo are done here one by one.
void HomeManager::OpenLevelPanel() {
    CloseAll();
    if (!level_GUI::Instance) level_GUI::load();
    ui_helper::sound_swipe();
    level_GUI::Instance->object().SetActive(true);
    ui_helper::Instance->change_background(false);
    ui_helper::Instance->show_back_btn(PLACE::MAP);
    analytics_v3::log("select_tab", "level", "");
    tab_manager::Instance->set_tab_active(tab_manager::Instance->item_level);
}

void HomeManager::OpenRank_panel() {
    SwitchTo(*rank_panel, tab_manager::Instance->item_rank, PLACE::MAP);
    OfferInterstitial();
}

void HomeManager::OpenIAP(std::string_view analytics_refer, PLACE place_refer, bool /*is_gold*/) {
    SwitchTo(*IAPPanel, tab_manager::Instance->item_shop, place_refer);
    analytics_v3::log("shop", analytics_refer, "");
}

// The order matters: close the store, leave the request, then open. The CloseAll inside OpenIAP
// then finds the store already closed, and the request survives until it opens.
void HomeManager::OpenStoreAt(int section, std::string_view analytics_refer, PLACE place_refer) {
    // A store that is open already would forget the request as it closes.
    CloseIAP();
    StoreMenu::AutoScrollWait = true;
    StoreMenu::AutoScrollTarget = section;
    OpenIAP(analytics_refer, place_refer);
}

void HomeManager::SettingPanel() {
    settings_GUI::load();
    OfferInterstitial();
}

// The value is the amount to take: 50 lowers the balance by 50, and a negative value raises it.
void HomeManager::ChangeCoin(int value) { MoneyHandler::AddCoins(-value); }
void HomeManager::AddCoin(int value) { MoneyHandler::AddCoins(value); }
void HomeManager::sound_click() { SoundManager::play_scale(&SoundManager::click, 1); }

}  // namespace zentrail
