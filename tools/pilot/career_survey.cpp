#include "pilot/career_survey.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "content/data/car_catalog.h"
#include "content/data/career_catalog.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "meta/garage/upgrade_car.h"
#include "online/modes/online_managers.h"
#include "online/screens/career_screen.h"
#include "online/screens/championship_button.h"
#include "pilot/par.h"
#include "pilot/pilot.h"
#include "pilot/processes.h"
#include "pilot/profiles.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

constexpr float kTimidSkill = 0.55f;
constexpr int kStrongExtraLevels = 4;

constexpr std::string_view kRow = "{:>4}  {:<17}  {:<10}  {:<8} {:>5} {:>7} {:>7} {:>6}  {:<11} {:<11} {:<11} {}\n";
constexpr std::string_view kOutOfReach = "OUT OF REACH";

/// A new player's one race, against the opponents that the server draws with this seed.
int StarsOfOneTry(const CareerCard& card, const RaceSetup& setup, const Driver& driver, std::uint64_t seed) {
    Pilot pilot({.seed = seed});
    GoHome(pilot);
    SelectRace(setup);
    const auto mode = CreateOnlineManager(card.mode, card.section);
    GameManager::ChangeRaceMode(GameModeDescriptor::Load(card.mode), mode);
    GameManager::StartGame();
    DriveRace(pilot, driver);
    return mode->EarnedStars();
}

Lap ParOf(const Course& course) {
    Pilot pilot;
    return DrivePar(pilot, course);
}

std::string SurveyCard(int index, int tries) {
    const CareerCard& card = CareerCards()[index];
    const Course course = Course::Of(card);
    const Lap par = ParOf(course);
    const auto stars_of = [&](RaceSetup setup, int extra_levels, float skill) {
        setup.level = std::min(setup.level + extra_levels, UpgradeCar::kMaxLevel);
        std::vector<int> stars;
        for (int attempt = 0; attempt < tries; ++attempt) {
            stars.push_back(StarsOfOneTry(card, setup, Driver(DriveStyle::Careful, skill), index * tries + attempt));
        }
        return stars;
    };
    const auto listed = [](const std::vector<int>& stars) { return fmt::format("{}", fmt::join(stars, " ")); };

    const std::vector<int> careful = stars_of(par.setup, 0, 1);
    const bool is_in_reach =
        CostOf(par.setup) <= CarBudget(card.track) && std::ranges::max(careful) >= CareerScreen::kStarsToUnlock;
    return fmt::format(kRow, index + 1, ChampionshipButton::TitleOf(card.mode), course.Key(),
                       Cars()[par.setup.car].name, par.setup.level, CostOf(par.setup), CarBudget(card.track),
                       fmt::format("{:.1f}", par.seconds), listed(stars_of(par.setup, 0, kTimidSkill)), listed(careful),
                       listed(stars_of(par.setup, kStrongExtraLevels, 1)), is_in_reach ? "" : kOutOfReach);
}

}  // namespace

void SurveyCareer(int tries) {
    const TempFolder rows;
    const auto row_of = [&](int card) { return rows.path() / std::to_string(card); };
    RunInProcesses(CareerScreen::itemCount, [&](int card) { ReplaceFile(row_of(card), SurveyCard(card, tries)); });

    std::string table = fmt::format(kRow, "card", "mode", "key", "car", "level", "cost", "budget", "time", "timid",
                                    "careful", fmt::format("+{} levels", kStrongExtraLevels), "");
    for (int card = 0; card < CareerScreen::itemCount; ++card) table += ReadFile(row_of(card));
    fmt::print("{}", table);
    if (table.find(kOutOfReach) != std::string::npos) throw Error("some cards are out of reach");
}

}  // namespace zentrail
