/*
 * Scores a race by the order in which the racers reach each checkpoint. OnCarCreated makes a
 * tracker per racer, and Update moves the trackers along; each arrival goes through
 * OnTargetNodeReached, which records it, gives points and finishes the racer at the last
 * checkpoint. OnGameEnded completes the ghosts' missing arrivals, ranks copies of the trackers,
 * and stores and reports the player's place.
 */
#include "online/modes/last_man_standing_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/sound/sound_manager.h"
#include "online/modes/championship_loader.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "race/modes/track_markers.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

using PlayerTracker = LastManStandingManager::PlayerTracker;

// Checkpoint ids are taken to run from 0 without gaps, so the last is one less than their count.
int LastNodeID() { return LmsTrackNode::NodeCount() - 1; }
bool IsLocal(const PlayerTracker& tracker) { return tracker.Player->IsLocalPlayer(); }

}  // namespace

std::shared_ptr<LastManStandingManager> LastManStandingDescriptor::CreateManager() const {
    return std::make_shared<LastManStandingManager>(*this);
}

const LmsTrackNode& PlayerTracker::TargetFlag() const { return LmsTrackNode::GetByID(TargetFlagID); }

// Only the current target is tested, so a racer that passes two checkpoints in one step is
// credited with the second in the next step.
void PlayerTracker::Update() {
    if (!Finished && Player->Position().x >= TargetFlag().Position().x) ForceReachNode();
}

// The index counts from 0: the first racer gets 100 points, the second 99, the third 98. The
// target stops at the last checkpoint, so that TargetFlag always has a valid id to look up.
void PlayerTracker::OnTargetNodeReachedResponse(int positionIndex) {
    Points += kTopScore - positionIndex;
    if (TargetFlagID < LastNodeID()) ++TargetFlagID;
}

void PlayerTracker::Finish(int positionIndex, float time) {
    Time = time;
    Finished = true;
    Log::Info("finished: {}, {}", Player->DisplayName(), positionIndex);
}

LastManStandingManager::LastManStandingManager(const LastManStandingDescriptor& settings)
    : OnlineModeManager(settings, {.event_prefix = "lms",
                                   .manager = "LastManStandingManager",
                                   .start = "Last man standing race start",
                                   .finish = "last man standing finish",
                                   .upload = "last man standing"}),
      descriptor(settings) {
    // The results must be loaded before a race ends, because SetLevelFinishData reads them through
    // value(), which throws if there are none.
    if (!*Data) LoadLastManStandingData();
}

std::string LastManStandingManager::CreateLMSLevelName(int levelIndex) {
    return fmt::format("{}_{}", GameManager::LevelName(levelIndex), levelPostFix);
}

std::string LastManStandingManager::LevelKey() const { return CreateLMSLevelName(GameManager::SelectedLevel()); }

std::string LastManStandingManager::OpponentCategory(int level) {
    if (level == 0) return "normal";
    return level == 1 ? "easy" : "random";
}

// The level key carries the mode's suffix and matches the one that AfterCarStoppedAsync uploads
// under, so the request asks for runs of this mode.
void LastManStandingManager::StartGame() {
    const auto [car, engine, control, level, build_index] = Selected();
    ChampionshipLoader::Instance->StartGame(car, engine, control, build_index, LevelKey(), **Difficulty,
                                            OpponentCategory(level), currentMapVersion, descriptor.OpponentCount());
}

// OnCarCreated and the arrivals only append, so leftovers from an earlier race would double the
// trackers and lower the new scores.
void LastManStandingManager::Reset() {
    OnlineModeManager::Reset();
    raceData.clear();
    playerTrackers.clear();
    finishPlaces.clear();
    finishedPlayers = 0;
}

Vec3 LastManStandingManager::StartPosition() const { return LmsTrackStart::Instance->Position(); }

void LastManStandingManager::InitFinishFlag() { finishLine = LmsTrackNode::GetByID(LastNodeID()).Position().x; }

void LastManStandingManager::OnCarCreated(GhostRecorder& recorder) {
    OnlineModeManager::OnCarCreated(recorder);
    for (const Player* racer : playersInGame) {
        playerTrackers.push_back({this, racer});
        Log::Info("Player tracker created for: {}", racer->DisplayName());
    }
    if (play_GUI::Instance) play_GUI::Instance->lastManStanding.Show(LmsTrackNode::NodeCount());
}

// The race manager starts before the car and so steps before it: the last checkpoint is scored by the time that the
// car sees the finish line and ends the race.
void LastManStandingManager::Update() {
    if (!RaceStarted() || RaceEnded()) return;
    // Racers that pass a checkpoint in the same step arrive in list order, which puts the player's
    // car ahead of the ghosts.
    for (PlayerTracker& tracker : playerTrackers) tracker.Update();
}

void LastManStandingManager::OnTargetNodeReached(PlayerTracker& tracker, const LmsTrackNode& node) {
    // A finished racer's target is still the last checkpoint, so without this test it could score
    // there again.
    if (tracker.Finished) return;
    const int id = node.PositionID();
    // Read before the racer is added, so the first to arrive gets 0.
    const int arrival = static_cast<int>(raceData[id].size());
    raceData[id].push_back(tracker.Player);
    tracker.OnTargetNodeReachedResponse(arrival);
    Log::Info("{} node reached: {}", tracker.Player->DisplayName(), id);
    Log::Info("Is last node: {}", id == LastNodeID());
    if (id == LastNodeID()) tracker.Finish(finishedPlayers++, RecordingTime());

    if (!IsLocal(tracker)) return;
    if (play_GUI::Instance) play_GUI::Instance->lastManStanding.ReachFlag(id, arrival + 1);
    SoundManager::play_scale(&SoundManager::flag, 1);
}

void LastManStandingManager::OnGameEnded() {
    GameModeManager::OnGameEnded();
    Log::Info("Last man standing finished");
    Log::Info("Nodes: {}", LmsTrackNode::NodeCount());
    // Rank copies the trackers, so the missing points have to be credited first, and PlaceIndex
    // has nothing to search until Rank has run.
    CreditMissingArrivals();
    Rank();

    const int place = PlaceIndex() + 1;
    if (player->ReachedFinishLine()) {
        SetLevelFinishData(LevelKey(), place, RecordingTime(), true);
        SaveLastManStandingData();
    }
    Save();
    ReportEndInPlace(place);
}

// One pass is enough, since each credit moves a ghost on to the next id. With four checkpoints, a
// ghost waiting for 1 is credited at 1, 2 and 3. Finished ghosts match the last id, but
// OnTargetNodeReached turns them away. The player's car is left out and keeps only the points it
// drove for.
void LastManStandingManager::CreditMissingArrivals() {
    for (int id = 0; id <= LastNodeID(); ++id) {
        Log::Info("NODE: {}", id);
        for (PlayerTracker& tracker : playerTrackers) {
            if (!IsLocal(tracker) && tracker.TargetFlagID == id) tracker.ForceReachNode();
        }
    }
}

// Every opponent has finished by now, so only the player's car can be left behind the finishers.
void LastManStandingManager::Rank() {
    finishPlaces = playerTrackers;
    // Finishing counts before points, so a car that did not finish ranks below every finisher
    // whatever its score. Equal racers keep their order, which favours the player's car.
    std::ranges::stable_sort(finishPlaces, std::greater(),
                             [](const PlayerTracker& tracker) { return std::pair(tracker.Finished, tracker.Points); });
}

// Meaningful only after Rank: with an empty list it gives 0, the same as for a win.
int LastManStandingManager::PlaceIndex() const {
    return static_cast<int>(std::ranges::find_if(finishPlaces, IsLocal) - finishPlaces.begin());
}

int LastManStandingManager::EarnedStars() const { return GetStarsForPlace(PlaceIndex(), player->ReachedFinishLine()); }

void LastManStandingManager::OnRunRecorded(const std::string& recording) {
    AfterCarStoppedAsync(GameManager::SelectedLevel(), RecordingTime(), recording, true);
}

void LastManStandingManager::AfterCarStoppedAsync(int level, float recordTime, std::string_view recording,
                                                  bool /*save*/) const {
    // Built from the `level` passed in rather than from the current selection.
    const std::string key = CreateLMSLevelName(level);
    Upload(key, key, recordTime, recording);
}

}  // namespace zentrail
