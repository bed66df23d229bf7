/*
 * Carries what the modes share: the state and clock of a race, the handling of car, recorder and
 * ghost, and the formatting of times. A manager can serve several races, so BaseReset clears what
 * the last one left. Within a race, AdoptCar comes before ReleaseCar, and FinishRecording before
 * WrapUpRace.
 */
#include "race/modes/game_mode_manager.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "foundation/records/binary_serializer.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_manager.h"
#include "online/ghosts/ghost_recorder.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/screens/game_play_controller.h"

namespace zentrail {
namespace {

constexpr float kBestRunOpacity = 0.5f;

}  // namespace

// The difficulty data is shared by the managers, so it is read from disk by the first and found in
// place by later ones.
GameModeManager::GameModeManager() {
    if (!*Difficulty) Load();
}

void GameModeManager::Load() { Difficulty = BinarySerializer::LoadOrSetAside<DifficultyData>(DifficultySavePath()); }

void GameModeManager::Save() {
    if (*Difficulty) BinarySerializer::Serialize(**Difficulty, DifficultySavePath());
}

std::filesystem::path GameModeManager::DifficultySavePath() { return DataFolder::Path("Difficulty.dat"); }
std::filesystem::path GameModeManager::TimeSavePath() { return DataFolder::Path("Times.dat"); }

std::string GameModeManager::FormatTime(float seconds) { return FormatTime(EngineTimeToTimeSpan(seconds)); }

std::string GameModeManager::FormatTime(TimeSpan time) {
    // The last field is hundredths, cut and not rounded: 987 milliseconds show as 98.
    return fmt::format("{:02}:{:02}:{:02}", time.Minutes(), time.Seconds(), time.Milliseconds() / 10);
}

TimeSpan GameModeManager::EngineTimeToTimeSpan(float time) {
    // Whole seconds and the fraction are converted apart: 2.75 becomes 2 seconds and 750
    // milliseconds, and anything below a millisecond is dropped.
    const auto milliseconds = static_cast<int>(std::fmod(time, 1.0f) * 1000);
    return TimeSpan::FromSeconds(std::floor(time)) + TimeSpan::FromMilliseconds(milliseconds);
}

std::int64_t GameModeManager::EngineTimeToTicks(float time) { return EngineTimeToTimeSpan(time).ticks; }

std::string GameModeManager::CreateTrackName(int levelID, int trackID) {
    return CreateTrackName(GameManager::LevelName(levelID), trackID);
}

std::string GameModeManager::CreateTrackName(std::string_view levelName, int trackID) {
    return fmt::format("{}-{}", levelName, trackID);
}

void GameModeManager::BaseReset() {
    race_started_ = false;
    race_ended_ = false;
    recording_time_ = 0;
    savedRecording = false;
    if (activeRecorder) activeRecorder->StopRecording();
    // The mode's own reset comes last and so finds the shared state already cleared.
    Reset();
}

void GameModeManager::BaseUpdate() {
    // The clock stands still before the start and after the end, while the mode's Update runs in
    // either case.
    if (race_started_ && !race_ended_) recording_time_ += Time::Delta();
    Update();
}

std::string GameModeManager::RecordingNameForLevel() const { return RecordingNameFor(Scenes::ActiveName()); }

// A mode that does not override this gets neither a started race nor a fuel drain from it.
Sequence GameModeManager::Start() { co_await NextFrame(); }

void GameModeManager::DisableMovement() { player->FreezeMovementX(); }

Sequence GameModeManager::DrainFuel() {
    // By the clock and not from wait to wait, so that a tank lasts as long at any frame rate.
    double next_tick = Time::Now();
    while (!GameManager::RaceEnded()) {
        // The due time moves on by a fixed amount, so a wait that ends 0.01 seconds late shortens
        // the next from 0.22 to 0.21.
        next_tick += GameManager::Instance->FuelTime();
        co_await Seconds(next_tick - Time::Now());
        GameManager::Instance->UpdateFuelGauge();
    }
}

void GameModeManager::WrapUpRace() {
    game_play_controller::save_best_distance();
    Ghost::StopAll();
}

void GameModeManager::AdoptCar(GhostRecorder& recorder) {
    player = CarController::Instance;
    playerTransform = player->object();
    activeRecorder = recorder;
}

// Recording starts together with the movement, so the ghost's run does not begin with a wait.
void GameModeManager::ReleaseCar() {
    player->UnFreezeMovementX();
    activeRecorder->StartRecording();
}

// True at most once between two resets: the exchange returns the old flag while setting it, and
// BaseReset clears it again. Without a running recorder the flag is left untouched.
bool GameModeManager::FinishRecording() {
    if (!activeRecorder || !activeRecorder->IsRecording()) return false;
    activeRecorder->StopRecording();
    return !std::exchange(savedRecording, true);
}

void GameModeManager::CreateBestRunGhost() const {
    // There may be no ghost to show, in which case the race goes on without one.
    if (Ghost* ghost = GhostManager::Instance->CreateGhost(RecordingNameForLevel(), true)) {
        ghost->SetOpacity(kBestRunOpacity, 0);
    }
}

}  // namespace zentrail
