/*
 * Builds the result popup of a race and pays out its chest. The static loaders each take a fresh
 * popup: `load` fills in the Adventure panel and starts the sequence that brings the chest two
 * seconds later, while the online modes just pick their panel. Opening the chest credits the
 * wallet and raises the popup's own totals by the same amounts. After `OnChestClosed` and a short
 * wait, those totals are written over the shop's counters in each late frame.
 */
#include "race/screens/game_over_gui.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/effects/effect_fade_v1.h"
#include "foundation/effects/reveal_effects.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/home_manager.h"
#include "meta/home/level_gui.h"
#include "meta/wallet/money_handler.h"
#include "race/game_manager.h"
#include "race/screens/game_play_controller.h"
#include "race/screens/racing_controller.h"
#include "race/screens/receive_gui_popup_game_over.h"
#include "race/screens/stars_3.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr float kSecondsToChest = 2;

game_over_GUI& FreshPopup() {
    return resources_controller_v1::load_prefab_CLONE(prefabs::kGameOver, &share_GUI::child(), true)
        .Get<game_over_GUI>();
}

void SetUpLeaveButton(Button& button, bool shown, void (*leave)(), const char* action) {
    button.object().SetActive(shown);
    // The flag is set before `leave` is called, so it already holds while the next screen is being
    // requested.
    button.ReplaceListeners([leave, action] {
        HomeManager::ShowInterstitial = true;
        leave();
        analytics_v3::log("game_over", action, "");
    });
}

void SetUpOpener(Button& button, game_over_GUI& result, const char* source) {
    // The listener keeps a reference to the popup, so it must not be called after the popup is
    // gone.
    button.ReplaceListeners([&result, source] {
        result.open_chest();
        analytics_v3::log("game_over", "open_chest", source);
    });
}

}  // namespace

void game_over_GUI::load(bool is_win, const std::string& message, int stars) {
    Analytics::Log(GameManager::SelectedLevelName() + (is_win ? "_success" : "_failed"));
    game_over_GUI& result = FreshPopup();
    // The outcome goes in first, because `ShowOutcome`, `SetUpLeaveButtons` and `SetUpChest` all
    // read it.
    result.is_win = is_win;
    result.stars = stars;
    result.ShowOnly(result.adventureGO);
    result.ShowOutcome(message);
    result.SetUpLeaveButtons();
    result.SetUpChest();
    effect_fade_v1::init(result.object()).show_fade_in_from_new();
    result.show_chest_with_effect();
}

void game_over_GUI::LoadTimeTrial() { FreshPopup().OpenTimeTrial(); }
void game_over_GUI::LoadChampionship() { FreshPopup().OpenChampionship(); }
void game_over_GUI::LoadLastManStanding() { FreshPopup().OpenLastManStanding(); }

void game_over_GUI::OnStart() {
    // The totals start from the shop's counters and `open_chest` adds to them, so this has to run
    // before the chest is opened; otherwise the reward would be overwritten here.
    guiCoins = shop_GUI::Instance->guiCoins;
    guiExp = shop_GUI::Instance->guiExp;
    shop_GUI::router_GUI(coin_icon, soft_txt, exp_icon, exp_txt);
    level_GUI::routedFromGameOver = true;
    Analytics::Log("gameover");
}

// Late, so that the counters are held after this frame's icons have landed.
void game_over_GUI::OnLateFrame() {
    // The race's end settles the record only after it has opened the result.
    record_txt->object().SetActive(game_play_controller::is_new_record);
    if (chestClosed) HoldWallet();
}

void game_over_GUI::ShowOnly(const Ref<Object>& panel) {
    for (const Ref<Object>& each : {adventureGO, championshipGO, timeTrialGO, lastManStandingGO}) {
        each->SetActive(each == panel);
    }
}

void game_over_GUI::ShowOutcome(const std::string& message) {
    WIN_GROUP->SetActive(is_win);
    FAILED_GROUP->SetActive(!is_win);
    effect_2_stars->SetActive(stars == 2);
    effect_3_stars->SetActive(stars == 3);
    message_win_txt->text = message_failed_txt->text = message;
    message_win_txt->object().SetActive(is_win);
    message_failed_txt->object().SetActive(!is_win);
    distance_txt->text = fmt::format("{}m", game_play_controller::Distance());
    stars_3_->set_stars(stars);
}

void game_over_GUI::SetUpLeaveButtons() {
    // The container stays hidden until `open_chest` shows it. Of the three buttons in this method
    // just the garage one is then active, though the others have their listeners too.
    button_container->SetActive(false);
    SetUpLeaveButton(*home_btn, false, racing_controller::Home, "home");
    SetUpLeaveButton(*garage_button, true, racing_controller::Garage, "garage");
    SetUpLeaveButton(*replay_btn, false, racing_controller::Replay, "replay");
    replay_btn_txt->text = is_win ? "AGAIN" : "RETRY";
}

void game_over_GUI::SetUpChest() {
    chest_group->SetActive(false);
    chest_img_win->SetActive(is_win);
    chest_img_failed->SetActive(!is_win);
    // Has to be chosen before the opener is attached below, and before `BringChest` scales the
    // picture.
    chest_img = is_win ? chest_img_win : chest_img_failed;
    SetUpOpener(*open_chest_btn, *this, "btn");
    SetUpOpener(chest_img->Get<Button>(), *this, "image");
}

Sequence game_over_GUI::BringChest() {
    co_await Seconds(kSecondsToChest);
    chest_group->SetActive(true);
    chest_img->SetScale(0);
    chest_img->Add<effect_popup_show>();
}

void game_over_GUI::open_chest() {
    chest_group->SetActive(false);
    button_container->SetActive(true);

    const MoneyHandler::Effect& row = *MoneyHandler::GetEffect(is_win ? "Win" : "Fail");
    // Read when the chest is opened, from where the car is at that moment, not when the popup was
    // loaded.
    const float share = game_play_controller::percent_complete();
    const bool is_record = game_play_controller::is_new_record;
    // With a share of 0.5 and a row of 1000 coins this gives 500, or 2500 on a record. The bonus
    // is not scaled by the share, and a share above 1 pays more than the row's amount.
    const int coins = RoundToInt(share * static_cast<float>(row.coinAmount)) + (is_record ? kRecordCoins : 0);
    const int experience = RoundToInt(share * static_cast<float>(row.experience)) + (is_record ? kRecordExperience : 0);

    // These must rise by exactly what the wallet gets, as `HoldWallet` later puts them into the
    // shop's counters.
    guiCoins += coins;
    guiExp += experience;
    MoneyHandler::AddCoins(coins);
    MoneyHandler::AddExperience(experience);
    receive_GUI_popup_game_over::load(coins, is_win ? 1 : 0, experience, true, is_record, kRecordCoins,
                                      kRecordExperience);
}

void game_over_GUI::OnChestClosed() {
    Log::Info("Chest closed");
    chestClosed = true;
}

// Once `timeLeft` has run out it stays at or below 0, so the counters are set again in each later
// frame and anything else that changes them is overridden.
void game_over_GUI::HoldWallet() {
    timeLeft -= Time::RealDelta();
    if (timeLeft > 0) return;
    shop_GUI::Instance->guiCoins = guiCoins;
    shop_GUI::Instance->guiExp = guiExp;
    shop_GUI::Instance->refresh_money();
}

}  // namespace zentrail
