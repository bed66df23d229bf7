/*
 * Ends a race with its result screen, share text and sound, and pays the bonus for long jumps.
 * Winning and losing take the same path: choose a headline, let OpenResult pick the screen for the
 * active mode, hand over the share text, then swap the level music for a jingle. The jump bonus
 * stamps its time first, so the two queries can tell whether one was given a moment ago.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "foundation/game_controller.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "localization/string_localized.h"
#include "meta/wallet/money_handler.h"
#include "race/game_manager.h"
#include "race/screens/game_over_gui.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

// The default case also takes any number outside 1 to 3, so a phrase is always returned.
std::string DrawPraise() {
    switch (helper::random(1, 4)) {
        case 1:
            return std::string(string_localized::great_());
        case 2:
            return std::string(string_localized::well_done()) + "!";
        case 3:
            return std::string(string_localized::good_job()) + "!";
        default:
            return std::string(string_localized::well_played()) + "!";
    }
}

// The headline and stars reach the adventure screen only; the other modes open theirs without
// them. An unknown mode logs an error and opens nothing.
void OpenResult(bool is_win, const std::string& headline, int stars) {
    switch (GameManager::ActiveGameMode()) {
        case GameMode::Adventure:
            return game_over_GUI::load(is_win, headline, stars);
        case GameMode::TimeTrial:
            return game_over_GUI::LoadTimeTrial();
        case GameMode::DeferredRace:
            return game_over_GUI::LoadChampionship();
        case GameMode::LastManStanding:
            return game_over_GUI::LoadLastManStanding();
        default:
            return Log::Error("Unhandled game mode!");
    }
}

/// The result screen keeps it for a share of the result, and shows none of it.
void HandShareText(std::string text) {
    // Has to follow OpenResult, which opens the screen that receives the text. If there is none,
    // the text is dropped.
    if (game_over_GUI::Instance) game_over_GUI::Instance->share_text = std::move(text);
}

}  // namespace

void game_controller::game_over_success(float total_run, int stars) {
    // Drawn once and kept, so that the headline and the share text carry the same phrase; only the
    // headline is put in capitals.
    const std::string praise = DrawPraise();
    OpenResult(true, string_localized::UpperCase(praise), stars);
    // The distance is rounded to the nearest whole number, so 1234.6 is shared as 1235.
    HandShareText(fmt::format("YOU WIN! {} {} {}", praise, string_localized::best_score(), std::lround(total_run)));
    SoundManager::Instance->stop_level_music();
    SoundManager::play_scale(&SoundManager::success, 1);
}

void game_controller::game_over_failed(const std::string& reason_failed, float total_run, int stars) {
    // The reasons are English whatever the language.
    const std::string reason = ToUpper(reason_failed, "en");
    OpenResult(false, reason, stars);
    HandShareText(fmt::format("{}! {} {}", reason, string_localized::my_score(), std::lround(total_run)));
    SoundManager::Instance->stop_level_music();
    SoundManager::play_scale(&SoundManager::failure, 2);
}

// The time is stamped even when no play screen exists and nothing is paid. The window is not
// tested here, so a call within it pays again; is_wing_work_level_1 and is_wing_work_level_2 are
// there to ask beforehand.
void game_controller::effect_wing_work(bool is_level_2) {
    (is_level_2 ? last_time_wing_level_2 : last_time_wing_level_1) = Time::Now();
    if (!play_GUI::Instance) return;
    play_GUI::Instance->show_wing_effect(is_level_2);

    // Relies on an effect named "Fly" being defined, as the result is dereferenced unchecked. Both
    // levels pay the same amounts.
    const MoneyHandler::Effect& bonus = *MoneyHandler::GetEffect("Fly");
    MoneyHandler::AddCoins(bonus.coinAmount);
    MoneyHandler::AddExperience(bonus.experience);

    const Ref<Object>& port = play_GUI::Instance->earning_effect_port;
    // The balance has been credited above; these icons only show the same amounts.
    effect_earning::spawn_GUI(effect_earning::TYPE::COIN, port, shop_GUI::Instance->icon_coin, bonus.coinAmount);
    effect_earning::spawn_GUI(effect_earning::TYPE::EXP, port, shop_GUI::Instance->icon_exp, bonus.experience);
    SoundManager::play_scale(&SoundManager::coin_earning_one, 2);
}

// Each level has its own stamp, so one does not block the other. After a bonus at 8.5 this is true
// at 10.0 and false from 10.5 on.
bool game_controller::is_wing_work_level_1() const { return Time::Now() - last_time_wing_level_1 < WING_TIME_DURATION; }
bool game_controller::is_wing_work_level_2() const { return Time::Now() - last_time_wing_level_2 < WING_TIME_DURATION; }

}  // namespace zentrail
