/*
 * Carries a race of the online modes from the creation of the player's car to the upload of its
 * run. OnCarCreated gathers the cars in playersInGame and launches the countdown, whose end marks
 * the race as started and sets the cars moving; Start polls for that moment before it drains fuel.
 * When the car has stopped, a finished recording goes to the mode through OnRunRecorded, and the
 * section modes send it on to Upload. OnCarCreated appends to playersInGame and Reset empties it,
 * so a replay needs Reset before its cars are created.
 */
#include "online/modes/online_mode_manager.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "meta/customization/customization.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"
#include "online/account/user_manager.h"
#include "online/api/api.h"
#include "online/ghosts/ghost_recorder.h"
#include "online/modes/championship_loader.h"
#include "online/modes/deferred_opponent.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"
#include "race/modes/track_markers.h"
#include "race/screens/game_play_controller.h"
#include "race/screens/play_gui.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr int kFramesToWaitForHud = 3;
constexpr int kFirstCount = 3;
constexpr float kSecondsBeforeCount = 0.5f;
constexpr float kSecondsOfGo = 1.5f;

void ShowPedals(bool shown) {
    if (play_GUI::Instance) play_GUI::Instance->SetButtonState(shown);
}

void ShowCount(std::string_view count) {
    if (play_GUI::Instance) play_GUI::Instance->ShowStartTime(count);
}

void Beep() {
    if (play_GUI::Instance) play_GUI::Instance->PlayBeep0();
}

// Without a HUD there is no tutorial to wait for, so the answer is yes; otherwise the countdown
// would wait forever.
bool IsPlayerReady() { return !play_GUI::Instance || !play_GUI::IsShowingTutorial(); }

/// A logger that fails must not stop the race.
void Report(std::string_view occasion, const std::string& event, const EventParameters& parameters) {
    try {
        Analytics::Log(event, parameters);
    } catch (const std::exception& error) {
        Log::Error("Exception while logging {}: {}", occasion, error.what());
    }
}

}  // namespace

OnlineModeManager::Selection OnlineModeManager::Selected() {
    const int car = vehicle_selector::SelectedCarIngame;
    const int level = GameManager::SelectedLevel();
    return {car, UpgradeCar::GetEngineLevel(car), UpgradeCar::GetControlLevel(car), level,
            SceneUtils::GetBuildIndexForNumber(level)};
}

float OnlineModeManager::TargetDistance() const { return finishLine - playerTransform->Position().x; }

// Being past the line is not enough: before the countdown has ended nobody can finish. A car
// exactly on the line counts as there.
bool OnlineModeManager::FinishConditionsMet(const Player& racer) const {
    return racer.Position().x >= finishLine && RaceStarted();
}

// Uses the last end on the track, not finishLine, which a section mode sets to the end of its own
// section.
void OnlineModeManager::OnInitPlay() { game_play_controller::ResetData(TrackEnd::Last().Position().x); }

void OnlineModeManager::OnLevelInitialized() {
    if (play_GUI::Instance) play_GUI::Instance->ShowTime("");
}

// The car is adopted first because the next lines read `player`. Without loaded runs the player
// races alone. The countdown comes last, as EnableMovement walks the complete list at its end.
void OnlineModeManager::OnCarCreated(GhostRecorder& recorder) {
    AdoptCar(recorder);
    playersInGame.push_back(player.Get());
    if (const auto& runs = *ChampionshipLoader::Opponents) {
        const auto opponents = DeferredOpponent::LineUp(*runs, settings_.OpponentCount(), *player);
        playersInGame.insert(playersInGame.end(), opponents.begin(), opponents.end());
    }
    GameManager::Instance->Run(CountDown());
}

Sequence OnlineModeManager::CountDown() {
    ShowPedals(false);
    // Gives the HUD three frames to appear, then goes on without it.
    for (int frame = 0; frame < kFramesToWaitForHud && !play_GUI::Instance; ++frame) co_await NextFrame();
    player->FreezeMovementX();
    OnCountDownBegun();
    // Sent before the wait for the player, so a race that is left during the tutorial has still
    // been reported as started.
    ReportStart();
    while (!IsPlayerReady()) co_await NextFrame();
    co_await Seconds(kSecondsBeforeCount);

    // Repeated because the HUD may have appeared only after the first call, which then did
    // nothing.
    ShowPedals(false);
    // Shows 3, 2 and 1 for a second each. With the half second before it, "GO!" comes 3.5 seconds
    // after the player is ready.
    for (int count = kFirstCount; count > 0; --count) {
        ShowCount(std::to_string(count));
        Beep();
        co_await Seconds(1);
    }

    SetRaceStarted();
    ShowCount("GO!");
    ShowPedals(true);
    // The cars leave as "GO!" appears; the wait after this holds back only the removal of the
    // text.
    EnableMovement();
    co_await Seconds(kSecondsOfGo);
    ShowCount("");
}

// The cast picks out the opponents and skips the player's own car. Replays and car are let go in
// one call, without a frame between them, so that they set off together.
void OnlineModeManager::EnableMovement() {
    for (Player* racer : playersInGame) {
        if (auto* opponent = dynamic_cast<DeferredOpponent*>(racer)) opponent->StartReplay();
    }
    ReleaseCar();
}

Sequence OnlineModeManager::Start() {
    co_await EndOfFrame();
    while (!GameManager::RaceStarted()) co_await NextFrame();
    co_await DrainFuel();
}

void OnlineModeManager::ReportStart() const {
    Report(wording_.start, fmt::format("{}_start_{}", wording_.event_prefix, LevelKey()), {});
}

// `name` and `value` are the mode's own parameter, such as "stars" and "2" in the Time Trial.
void OnlineModeManager::ReportEnd(std::string name, std::string value) const {
    Report(wording_.finish, fmt::format("{}_end_{}", wording_.event_prefix, LevelKey()),
           {{"car", Customization::Cars->at(player->CarID()).displayName},
            {std::move(name), std::move(value)},
            {"runtime", FormatTime(player->RecordingTime())},
            {"finished", player->ReachedFinishLine() ? "FIN" : "DNF"}});
}

void OnlineModeManager::ReportEndInPlace(int place) const {
    ReportEnd("place", player->ReachedFinishLine() ? std::to_string(place) : "DNF");
}

void OnlineModeManager::AfterCarStopped() {
    Log::Info("Car stopped");
    if (FinishRecording()) {
        Log::Info("{}: saving recording", wording_.manager);
        if (const auto recording = activeRecorder->ToBinary()) {
            GameManager::Instance->Guarded([&] { OnRunRecorded(*recording); });
        }
    }
    // Outside both checks, so a race without a usable recording is wrapped up too.
    WrapUpRace();
}

void OnlineModeManager::Upload(const std::string& key, std::string_view subject, float seconds,
                               std::string_view recording) const {
    // Must come first: the user's id is read through the pointer at the end.
    if (!UserManager::UserExists()) return Log::Error("User does not exist!");
    Log::Info("Uploading {} data for {}", wording_.upload, subject);
    if (!API::Instance->ShouldUpload({key, seconds, player->ReachedFinishLine()})) return;

    // Car and upgrades come from the car that raced, not from what the menus have selected.
    API::ChampionshipObject::Data run{.platform = Platform::Current().Device().system,
                                      .finished = player->ReachedFinishLine(),
                                      .car = player->CarID(),
                                      .engine = player->EngineLevel(),
                                      .control = player->ControlLevel(),
                                      .runtime = seconds};
    run.SetBytes(recording);
    API::Instance->UpdateChampionship((*UserManager::User)->id, key, currentMapVersion, run);
}

std::string SectionModeManager::LevelKey() const { return CreateTrackName(GameManager::SelectedLevel(), Section); }

Vec3 SectionModeManager::StartPosition() const { return TrackStart::GetByID(Section).Position(); }

void SectionModeManager::InitFinishFlag() { finishLine = TrackEnd::GetByID(Section).Position().x; }

void SectionModeManager::Update() {
    if (play_GUI::Instance) play_GUI::Instance->ShowTime(FormatTime(RecordingTime()));
}

// Level and section are the same two values that LevelKey uses, so the run is uploaded under the
// key of this race.
void SectionModeManager::OnRunRecorded(const std::string& recording) {
    AfterCarStoppedAsync(GameManager::SelectedLevel(), Section, RecordingTime(), recording, true);
}

void SectionModeManager::AfterCarStoppedAsync(int level, int section, float recordTime, std::string_view recording,
                                              bool /*save*/) const {
    Upload(CreateTrackName(level, section), GameManager::LevelName(level), recordTime, recording);
}

}  // namespace zentrail
