/*
 * Shows the player's level and experience, animates the gain since the last showing and hands out
 * level-up coins. What was shown last lives in statics, so it outlasts a single popup. Enabling
 * the popup starts a sequence from those values to the wallet's present ones; while it runs,
 * isShowingProgress holds back the buttons. After that OnFrame picks the buttons anew each frame
 * from the unclaimed coins and the route by which the player came.
 */
#include "meta/home/level_gui.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "foundation/popups/receive_gui_popup.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/home_manager.h"
#include "meta/rewards/first_bonus_gui.h"
#include "meta/wallet/money_handler.h"
#include "race/game_manager.h"
#include "race/screens/progress_bar.h"

namespace zentrail {

namespace {

LevelProgress LastShown() { return {level_GUI::lastShownLevel, level_GUI::lastShownXP}; }

void Remember(LevelProgress progress) {
    level_GUI::lastShownXP = progress.xp;
    level_GUI::lastShownLevel = progress.level;
    level_GUI::lastShownProgress = progress.Share();
}

}  // namespace

void level_GUI::load() {
    // With nothing shown yet in this run, the present values become the baseline; otherwise the
    // bar would set off from level -1.
    if (*lastShownLevel < 0) Remember(LevelProgress::Current());
    Instance = resources_controller_v1::Cached<level_GUI>(prefabs::kLevel, helper::GUI());

    // A bar that has just set off must not show its goal beforehand.
    if (!Instance->isShowingProgress) Instance->init_popup();
    Instance->show(true);
}

void level_GUI::loadSilent() {
    load();
    close_static();
}

void level_GUI::close_static() {
    if (Instance) Instance->close();
}

void level_GUI::OnCreate() {
    if (!Instance) Instance = this;
}

void level_GUI::OnEnable() {
    init_popup();
    const LevelProgress current = LevelProgress::Current();
    // The old values are handed to the sequence before Remember overwrites them. As the goal is
    // remembered at once, a run that is cut short is not repeated at the next opening.
    if (current != LastShown()) Run(ShowProgress(LastShown(), current));
    Remember(current);
    GiveWayToGifts();
}

void level_GUI::OnDisable() {
    routedFromGameOver = false;
    StopSequences();
    // A stopped sequence never reaches its own last line, so the flag is cleared here; left set,
    // it would keep the buttons hidden.
    isShowingProgress = false;
}

// No button shows while the bar moves. Unclaimed coins bring up the collect button, and after a
// race the next button appears only once they are gone. The close button is for visits that did
// not come from a race.
void level_GUI::OnFrame() {
    const bool is_at_rest = !isShowingProgress;
    const bool has_coins = MoneyHandler::UnclaimedLevelUpCoins() > 0;
    collect_btn->SetActive(is_at_rest && has_coins);
    coinField->SetActive(is_at_rest && has_coins);
    next_btn->SetActive(is_at_rest && !has_coins && routedFromGameOver);
    close_btn->SetActive(is_at_rest && !routedFromGameOver);
    GiveWayToGifts();
}

void level_GUI::init_popup() {
    Display(LastShown());
    amount_bonus_txt->text = std::to_string(MoneyHandler::UnclaimedLevelUpCoins());
    for (const Ref<Object>& button : {collect_btn, next_btn, close_btn}) button->SetActive(false);
}

void level_GUI::Display(LevelProgress progress) {
    level_txt->text = fmt::format("XP Level {}", progress.level);
    need_txt->text =
        fmt::format("NEED {} Experience", std::max(0, SaturatedSum(progress.Need(), -std::max(0, progress.xp))));
    exp_progress_bar->percent = progress.Share();
}

Sequence level_GUI::ShowProgress(LevelProgress shown, LevelProgress target) {
    // A level below the one shown gets no animation; the popup stays on the old values until it is
    // next set up.
    if (target.level < shown.level) co_return;

    isShowingProgress = true;
    co_await RealSeconds(0.3);
    // Steps first and compares after, so the loop ends on reaching the goal, which is then drawn
    // below.
    while ((shown = shown.StepTowards(target)) != target) {
        Display(shown);
        co_await NextFrame();
    }
    Display(target);
    isShowingProgress = false;
}

void level_GUI::GiveWayToGifts() {
    if (first_bonus_GUI::IsActive() || receive_GUI_popup::IsActive()) {
        Hide();
    } else {
        Show();
    }
}

void level_GUI::ClaimBars() {
    // Read before the claim, because the effect still needs the amount afterwards.
    const int coins = MoneyHandler::UnclaimedLevelUpCoins();
    collect_btn->SetActive(false);
    amount_bonus_txt->text = "0";
    MoneyHandler::ClaimLevelUpCoins();
    effect_earning::spawn_GUI(effect_earning::TYPE::COIN, collect_btn, shop_GUI::Instance->icon_coin, coins);
    SoundManager::play_scale(&SoundManager::coin_earning_one, 1);
}

void level_GUI::Home() {
    if (GameManager::ActiveGameMode() == GameMode::Adventure) {
        HomeManager::Instance->OpenMapPanel();
    } else {
        HomeManager::Instance->OpenChampionshipPanel();
    }
}

void level_GUI::Garage() { HomeManager::Instance->OpenVehiclePanel(); }

}  // namespace zentrail
