/*
 * Decides what a tap on a track does and carries out its purchase. Ownership and acknowledgement
 * live in Prefs under the track's number, and the buttons are only a picture of them, so a change
 * there shows once the button is filled again. ChooseItem sends a locked track to the unlock
 * panel, whose buttons come back through BuyMap or BuyMapWithBars. The race mode objects are
 * static and set up by OnEnable, which must have run before a track is chosen.
 */
#include "meta/tracks/map_data.h"

#include "engine/core/tables.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/home/home_manager.h"
#include "meta/settings/social_share_gui.h"
#include "meta/tracks/level_unlock_panel.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "race/game_manager.h"
#include "race/modes/adventure_manager.h"
#include "race/modes/scene_utils.h"
#include "services/analytics/analytics.h"

namespace zentrail {

namespace {

// The static queries read the home screen's list rather than Instance, which is whichever list was
// created last.
const map_data& ListOfHome() { return HomeManager::Instance->mapPanel->Get<map_data>(); }

/// Unlocks the track if `balance` covers `price`, which the caller then takes; otherwise opens the store.
bool TryUnlock(const map_data_item& map, int balance, int price) {
    // A balance equal to the price is enough.
    if (balance < price) {
        HomeManager::Instance->OpenStoreAt(HomeManager::kOffersSection, map_data::prefix, ui_helper::PLACE::MAP);
        return false;
    }
    Prefs::SetInt(keys::BoughtLevel(map.level_index), 1);
    // A bought track counts as acknowledged, so its next tap goes straight to the race choice.
    Prefs::SetInt(keys::ShownGratsLevel(map.level_index), 1);
    SoundManager::play_scale(&SoundManager::upgrade, 1);
    return true;
}

void ChooseForAdventure(int track) {
    GameManager::IsCareer = false;
    GameManager::ChangeRaceMode(*map_data::descriptor, *map_data::manager);
    GameManager::SetSelectedLevel(track);
    HomeManager::Instance->OpenVehiclePanel();
    ui_helper::Instance->show_back_btn(ui_helper::PLACE::MAP);
}

}  // namespace

void map_data::OnEnable() {
    levelUnlockPanel->Close();
    if (*descriptor == nullptr) descriptor = &GameModeDescriptor::Load(GameMode::Adventure)->As<AdventureDescriptor>();
    if (*manager == nullptr) manager = (*descriptor)->CreateManager();
}

void map_data::OnStart() {
    LoadItemInfor();
    if (CheatController::UnlockLevels && !hasUnlockedAllByCheat) UnlockAllMaps();
}

void map_data::OnDisable() {
    // The panel may already be gone when the list is disabled.
    if (levelUnlockPanel) levelUnlockPanel->Close();
}

// Goes by IsUnlocked, so it finds a track that is already open, not one waiting to be bought. If
// the first two tracks are locked and the third is open, the result is 2.
int map_data::first_available_for_unlock() {
    const auto& maps = ListOfHome().list_data;
    const auto first = std::ranges::find_if(maps, &map_data_item::IsUnlocked);
    return first != maps.end() ? static_cast<int>(first - maps.begin()) : -1;
}

// The tutorial is tested first, so that answer does not need the home screen.
bool map_data::IsOpenToAdventure(int track) { return track == kTutorialLevel || ListOfHome().IsMapUnlocked(track); }

bool map_data::IsMapUnlocked(int index) const { return IsIndexOf(index, list_data) && list_data[index].IsUnlocked(); }

void map_data::LoadItemInfor() {
    for (map_data_item& map : list_data) map.set_data(*this);
}

void map_data::ChooseItem(int index) {
    map_data_item& map = list_data.at(index);
    // This test has to come first: a track that awaits acknowledgement is also unlocked, and the
    // next branch would send it to a race. The first tap thus acknowledges, and the second
    // chooses.
    if (map.ShouldShowUnlockMessage()) {
        Acknowledge(map);
    } else if (map.IsUnlocked()) {
        ChooseForAdventure(index);
    } else {
        OfferForSale(map);
    }
}

void map_data::Acknowledge(map_data_item& map) const {
    Prefs::SetInt(keys::ShownGratsLevel(map.level_index), 1);
    Analytics::Log(prefix + std::to_string(map.level_index) + "_unlocked");
    // Filling the button again hides the notice, as the flag written above now reads 1.
    map.set_data(*this);
}

void map_data::OfferForSale(const map_data_item& map) const {
    if (map.IsReadyToUnlock()) {
        levelUnlockPanel->ShowUnlocked(map);
    } else {
        levelUnlockPanel->ShowLocked(map);
    }
    levelUnlockPanel->object().SetActive(true);
}

void map_data::BuyMap(const map_data_item& map) {
    if (!TryUnlock(map, MoneyHandler::Coins(), map.coinPrice)) return;
    // The price is taken only after TryUnlock has recorded the track as bought; when that returns
    // false, nothing is charged.
    MoneyHandler::AddCoins(-map.coinPrice);
    shop_GUI::Instance->set_money_text(0, -map.coinPrice, 0);

    // The wallet refreshes the list only when it has counted down.
    Instance->LoadItemInfor();
}

void map_data::BuyMapWithBars(const map_data_item& map) {
    if (!TryUnlock(map, MoneyHandler::Bars(), map.barPrice)) return;
    MoneyHandler::AddBars(-map.barPrice);
    shop_GUI::Instance->set_money_immediate(-map.barPrice, 0, 0);
}

void map_data::unlock_map_success(int index) {
    GameManager::SetSelectedLevel(index);
    LoadItemInfor();
    HomeManager::Instance->OpenVehiclePanel();
    social_share_GUI::load(true, true);
}

void map_data::UnlockAllMaps() {
    for (const map_data_item& map : list_data) {
        // ShownGratsLevel is left alone, so a track opened here still asks for its acknowledging
        // tap. The last track in the list ends up selected.
        Prefs::SetInt(keys::BoughtLevel(map.level_index), 1);
        GameManager::SetSelectedLevel(map.level_index);
    }
    LoadItemInfor();
    hasUnlockedAllByCheat = true;
}

void map_data::destroy_badge_sign(badge_sign& badge) { badge.Destroy(); }

}  // namespace zentrail
