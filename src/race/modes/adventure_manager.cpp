/*
 * Runs the race to the next star. InitFinishFlag picks the marker, and the remaining distance, the
 * finish test and the goal display follow from it. OnCarCreated has to come before anything that
 * reads the car, and Start opens the race and burns fuel until it ends. When the car has stopped,
 * a record run is saved as the ghost for later races.
 */
#include "race/modes/adventure_manager.h"

#include "engine/core/log.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "online/ghosts/ghost_recorder.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/modes/adventure_loader.h"
#include "race/modes/scene_utils.h"
#include "race/modes/track_markers.h"
#include "race/screens/game_play_controller.h"
#include "race/screens/goals.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr float kSecondsToGoalIndicator = 10;

bool IsTutorial() { return GameManager::SelectedLevel() == kTutorialLevel; }

void ReportTutorial(const std::string& event) {
    if (!IsTutorial()) return;
    Log::Info("Tutorial {}", event);
    Analytics::Log("level_tutorial_" + event);
}

}  // namespace

// The manager keeps a reference to these settings, so they must outlive it.
std::shared_ptr<AdventureManager> AdventureDescriptor::CreateManager() const {
    return std::make_shared<AdventureManager>(*this);
}

// Turns negative beyond the line: with the line at 500, a car at 480 gives 20 and one at 510 gives
// -10.
float AdventureManager::TargetDistance() const { return finishLine - playerTransform->Position().x; }

Vec3 AdventureManager::StartPosition() const { return AdventureTrackStart::Instance->Position(); }

// The car and recorder must be adopted first, because EnableMovement releases the one and starts
// the other.
void AdventureManager::OnCarCreated(GhostRecorder& recorder) {
    AdoptCar(recorder);
    CreateBestRunGhost();
    EnableMovement();
}

// The range reaches to the last marker, not to the one that this race is for.
void AdventureManager::OnInitPlay() { game_play_controller::ResetData(AdventureTrackEnd::Last().Position().x); }

void AdventureManager::OnGameEnded() {
    GameModeManager::OnGameEnded();
    ReportTutorial(player->ReachedFinishLine() ? "success" : "failed");
}

void AdventureManager::InitFinishFlag() {
    const int marker = AdventureTrackEnd::NextID();
    // Markers count from 0 and stars from 1, so marker 0 is the first star.
    targetStar = marker + 1;
    finishLine = AdventureTrackEnd::GetByID(marker).Position().x;
    Log::Info("finish line: {}", finishLine);
}

bool AdventureManager::FinishConditionsMet(const Player& racer) const {
    return racer.Position().x >= finishLine && RaceStarted();
}

void AdventureManager::StartGame() {
    AdventureLoader::Instance->StartGame(SceneUtils::GetBuildIndexForNumber(GameManager::SelectedLevel()));
}

void AdventureManager::AfterCarStopped() {
    Log::Info("Car stopped");
    // FinishRecording stands first so that the recorder is stopped whatever the other tests say.
    // The record is checked before WrapUpRace saves the best distance, and a tutorial run is not
    // kept as a ghost.
    if (FinishRecording() && GameManager::Instance->IsNewRecord() && !IsTutorial()) {
        activeRecorder->SaveRecording(RecordingNameForLevel());
    }
    WrapUpRace();
}

Sequence AdventureManager::Start() {
    co_await EndOfFrame();
    ReportTutorial("start");
    SetRaceStarted();
    // Run as a sequence of its own: awaiting it here would hold back the fuel drain for the ten
    // seconds until the indicator appears.
    GameManager::Instance->Run(ShowGoal());
    co_await DrainFuel();
}

void AdventureManager::EnableMovement() { ReleaseCar(); }

Sequence AdventureManager::ShowGoal() {
    goal_effect = resources_controller_v1::load_prefab_CLONE(prefabs::kGoals, &share_GUI::child(), true);
    goal_effect->Get<goals_obj>().stars = targetStar;
    co_await Seconds(kSecondsToGoalIndicator);

    auto& indicator = resources_controller_v1::Cached<goal_remaining_obj>(prefabs::kGoalsRemaining, share_GUI::child());
    indicator.player = playerTransform;
    indicator.finishPoint1Star = TrackEnd::GetByID(0).object();
    indicator.finishPoint2Star = TrackEnd::GetByID(1).object();
    indicator.finishPoint3Star = TrackEnd::GetByID(2).object();
}

}  // namespace zentrail
