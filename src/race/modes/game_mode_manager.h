#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "foundation/records/difficulty_data.h"
#include "race/modes/player.h"

namespace zentrail {

class CarController;
class GhostRecorder;

/// The rules of one mode. The race manager calls it at fixed points of a race; one object serves every replay.
class GameModeManager {
public:
    /// Loaded by the first manager of a run.
    static inline Static<std::optional<DifficultyData>> Difficulty;

    /// The career slot of the race in progress.
    static inline Static<int> CareerIndex;

    GameModeManager();
    GameModeManager(const GameModeManager&) = delete;
    GameModeManager& operator=(const GameModeManager&) = delete;
    virtual ~GameModeManager() = default;

    /// Read and write `Difficulty`.
    static void Load();
    static void Save();
    static std::filesystem::path DifficultySavePath();
    static std::filesystem::path TimeSavePath();

    /// Minutes, seconds and hundredths, as in "01:23:45".
    static std::string FormatTime(float seconds);
    static std::string FormatTime(TimeSpan time);
    static TimeSpan EngineTimeToTimeSpan(float time);
    static std::int64_t EngineTimeToTicks(float time);

    /// The key of one section of a track, as in "Level3-1".
    static std::string CreateTrackName(int levelID, int trackID);
    static std::string CreateTrackName(std::string_view levelName, int trackID);

    /// Stays true after the race has ended.
    bool RaceStarted() const { return race_started_; }
    bool RaceEnded() const { return race_ended_; }

    /// The game time from the start of the race to its end, in seconds.
    float RecordingTime() const { return recording_time_; }

    /// Prepares this manager for a new level scene.
    void BaseReset();
    void BaseUpdate();

    /// Metres left to the finish line.
    virtual float TargetDistance() const = 0;
    virtual Vec3 StartPosition() const = 0;

    /// The id under which the best run of this track is kept.
    virtual std::string RecordingNameForLevel() const;
    static std::string RecordingNameFor(const std::string& scene) { return scene + "_NewRecord_v2"; }

    /// The one section that this mode races, whose markers are then shown.
    virtual std::optional<int> RacedSection() const { return std::nullopt; }

    virtual void OnLevelInitialized() {}
    virtual void OnCarCreated(GhostRecorder& /*recorder*/) {}
    virtual void OnInitPlay() {}
    virtual void OnGameEnded() { race_ended_ = true; }
    virtual void Update() {}
    virtual void Reset() {}
    virtual void InitFinishFlag() = 0;
    virtual bool FinishConditionsMet(const Player& racer) const = 0;

    /// Leaves the menus for the selected track.
    virtual void StartGame() = 0;
    virtual void AfterCarStopped() = 0;

    /// Runs on the race manager from the level scene's start.
    virtual Sequence Start();
    virtual void EnableMovement() = 0;
    virtual void DisableMovement();

protected:
    /// Burns fuel, tick by tick, until the race has ended.
    static Sequence DrainFuel();

    /// Stores the best distance and stops every ghost where it is.
    static void WrapUpRace();

    void SetRaceStarted() { race_started_ = true; }

    /// Takes the race's car and its recorder as this manager's.
    void AdoptCar(GhostRecorder& recorder);

    /// Frees the car and starts to record it.
    void ReleaseCar();

    /// Stops the recorder; true when that ended a run which has not been saved or uploaded yet.
    bool FinishRecording();

    /// Replays the best run of this track, if there is one, as a pale car behind the player's.
    void CreateBestRunGhost() const;

    Ref<CarController> player;
    Ref<Object> playerTransform;
    Ref<GhostRecorder> activeRecorder;
    bool savedRecording = false;

private:
    bool race_started_ = false;
    bool race_ended_ = false;
    float recording_time_ = 0;
};

}  // namespace zentrail
