/*
 * Draws the result of a race against recorded runs and works out what it pays. ResultBoard calls
 * Fill when the panel is enabled: the places come first, then the car and time of the new run,
 * then ShowBestRun for the stored one. ShowBestRun's answer drives both the record sign and the
 * bonus, so the two cannot disagree.
 */
#include "online/screens/championship_game_over.h"

#include "engine/core/error.h"
#include "engine/ui/text.h"
#include "online/api/upload_policy.h"
#include "online/ghosts/ghost_manager.h"
#include "online/modes/championship_loader.h"
#include "online/modes/deferred_opponent.h"
#include "online/modes/deferred_race_manager.h"
#include "online/screens/result_display.h"
#include "race/car/car_controller.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

/// One that cannot be read gives the first paint and the first wheel.
GhostData RecordingOf(const APIRecords::RunData& run) {
    // Two kinds of failure end alike: an empty result is replaced by value_or, a thrown Error by
    // the catch.
    try {
        return GhostManager::FromBinary(run.Bytes()).value_or(GhostData());
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

Prize ChampionshipGameOver::Fill(const OnlineModeManager& mode) {
    const auto& race = dynamic_cast<const DeferredRaceManager&>(mode);
    std::vector<Standing> standings;
    for (const Player* racer : race.GetPlayerFinishPlaces()) standings.push_back({racer, TimeOf(*racer)});
    ShowStandings(standings);
    trackNameText->text = TrackName(race.Section);

    const CarController& car = *CarController::Instance;
    ShowOwnCar(*currentCar);
    currentTimeText->text = TimeOf(car);
    const bool is_record = ShowBestRun(car);
    newRecordGO->SetActive(is_record);

    // PlaceIndex counts from 0, so index 0 asks for the row ChampionshipPlace1.
    const Prize for_place = PlacePrize("ChampionshipPlace", race.PlaceIndex() + 1);
    return is_record ? for_place + Prize::Named("ChampionshipNewRecord") : for_place;
}

bool ChampionshipGameOver::ShowBestRun(const Player& car) {
    const auto& stored = *ChampionshipLoader::PlayerBestRun;
    // With no plausible stored run the new one stands on both sides, and finishing is enough for a
    // record.
    if (!stored || !IsPlausible(stored->data)) {
        ShowOwnCar(*bestTimeCar);
        bestTimeText->text = TimeOf(car);
        return car.ReachedFinishLine();
    }

    const APIRecords::RunData& best = stored->data;
    const GhostData recording = RecordingOf(best);
    ShowCar(*bestTimeCar, best.car, recording.paint, recording.wheel);
    bestTimeText->text = TimeOrDnf(best.runtime, best.finished);
    // The finish is tested first because Beats is told that the new run finished.
    return car.ReachedFinishLine() && Beats({.runtime = car.RecordingTime(), .finished = true},
                                            {.runtime = best.runtime, .finished = best.finished});
}

void ChampionshipGameOver::GarageButton() {
    ResultBoard::GarageButton();
    analytics_v3::log("game_over", "garage", "");
}

}  // namespace zentrail
