/*
 * Works out which cars a player could bring to a course and drives laps in them to find a par
 * time. Prices and upgrade costs set a budget, the budget yields a few candidate setups, and each
 * is raced alone with its recording kept. The par is the middle one of the laps that finish. If
 * none does, the setups gain a level and the round is run again, whatever they then cost.
 */
#include "pilot/par.h"

#include <algorithm>
#include <numeric>

#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "content/data/upgrade_prices.h"
#include "engine/core/error.h"
#include "meta/garage/upgrade_car.h"
#include "online/ghosts/ghost_recorder.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/online_managers.h"
#include "pilot/pilot.h"
#include "pilot/profiles.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

/// A player keeps the rest of the budget for upgrades.
constexpr float kShareForCar = 0.6f;
// Counts the first car too, so at most two others join it.
constexpr int kMostCandidates = 3;

/// After a finish the car brakes for up to 5 s and stands as long again before the mode takes its recording.
constexpr double kLongestRunOut = 12;

// Tries levels from the top down and stops at the first that fits. Level 0 is accepted even when
// the car itself costs more than the budget.
RaceSetup UpgradedWithin(int budget, RaceSetup setup) {
    setup.level = UpgradeCar::kMaxLevel;
    while (setup.level > 0 && CostOf(setup) > budget) --setup.level;
    return setup;
}

/// The first car and the dearest others that a player can have bought by this track.
std::vector<RaceSetup> Candidates(int track) {
    const int budget = CarBudget(track);
    std::vector<RaceSetup> setups{UpgradedWithin(budget, {.track = track})};
    // Walks the catalogue from its end, so with rising prices the dearest affordable cars come
    // first. With a budget of 10000 a car may cost up to 6000, and the other 4000 is left for its
    // upgrades.
    for (int car = static_cast<int>(Cars().size()) - 1; car > 0 && std::ssize(setups) < kMostCandidates; --car) {
        const CarSpec& spec = Cars()[car];
        const bool is_affordable = static_cast<float>(spec.coin_price) <= kShareForCar * static_cast<float>(budget);
        if (is_affordable && spec.level_required <= Track(track).min_level) {
            setups.push_back(UpgradedWithin(budget, {.track = track, .car = car}));
        }
    }
    return setups;
}

}  // namespace

Course Course::Of(const CareerCard& card) {
    return {card.track, card.mode == GameMode::LastManStanding ? std::nullopt : std::optional(card.section)};
}

std::string Course::Key() const {
    return section ? GameModeManager::CreateTrackName(track, *section)
                   : LastManStandingManager::CreateLMSLevelName(track);
}

Lap DriveLap(Pilot& pilot, const Course& course, const RaceSetup& setup, const Driver& driver) {
    // EnterRace would also go home first, but only after the mode had been chosen. Going here
    // keeps the home visit ahead of that choice.
    if (Scenes::ActiveName().empty()) GoHome(pilot);
    const GameMode mode = course.section ? GameMode::DeferredRace : GameMode::LastManStanding;
    // The mode must be in place before EnterRace loads the scene. Outside a section the section
    // number is a mere filler of 0.
    GameManager::ChangeRaceMode(GameModeDescriptor::Load(mode), CreateOnlineManager(mode, course.section.value_or(0)));
    EnterRace(pilot, setup);
    const RaceResult result = DriveRace(pilot, driver);

    // The mode stops the recorder once the car has come to rest, as it does before an upload.
    auto& recorder = *CarController::Instance->object().Root().FindInChildren<GhostRecorder>();
    pilot.WaitUntil([&] { return !recorder.IsRecording(); }, "the car to stop", kLongestRunOut);
    // Read after the wait above, so the recording includes the run-out, while the time is the one
    // taken when the race ended.
    return {setup, result.end == "finish", result.seconds, recorder.Record()};
}

// Adds up the prices of this track and those before it: with prices of 0, 500 and 800, track 2
// gives 1300.
int CarBudget(int track) { return Track(track).coin_price + (track > 0 ? CarBudget(track - 1) : 0); }

int CostOf(const RaceSetup& setup) {
    static const std::vector<int> kPrices = UpgradePrices();
    // Sums the entries 1 to level and skips entry 0, so level 0 costs nothing. With 100 and 200
    // for the first two levels, level 2 comes to 300 in each category. The level must not pass the
    // end of the price list.
    const int one_upgrade = std::reduce(kPrices.begin() + 1, kPrices.begin() + 1 + setup.level);
    return Cars().at(setup.car).coin_price + one_upgrade * static_cast<int>(UpgradeCar::kCategories.size());
}

Lap DrivePar(Pilot& pilot, const Course& course) {
    std::vector<RaceSetup> setups = Candidates(course.track);
    // Enough rounds for a setup that starts at level 0 to be tried at the highest level.
    for (int over_budget = 0; over_budget <= UpgradeCar::kMaxLevel; ++over_budget) {
        std::vector<Lap> laps;
        for (RaceSetup& setup : setups) {
            if (Lap lap = DriveLap(pilot, course, setup); lap.finished) laps.push_back(std::move(lap));
            // The lap holds its own copy of the setup, so raising the level here leaves the lap's
            // record as it was driven.
            setup.level = std::min(setup.level + 1, UpgradeCar::kMaxLevel);
        }
        std::ranges::sort(laps, {}, &Lap::seconds);
        // With three laps this is the second fastest, and with two the slower one.
        if (!laps.empty()) return laps[laps.size() / 2];
    }
    throw Error("no car gets through {}", course.Key());
}

}  // namespace zentrail
