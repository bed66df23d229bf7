#pragma once

#include <map>
#include <memory>

#include "online/modes/online_mode_manager.h"

namespace zentrail {

class LastManStandingManager;
class LmsTrackNode;

/// The settings of Last Man Standing.
class LastManStandingDescriptor final : public GameModeDescriptor {
public:
    int opponentCount = 5;

    zentrail::GameMode GameMode() const override { return GameMode::LastManStanding; }
    int OpponentCount() const override { return opponentCount; }
    bool OnlineRequired() const override { return true; }

    std::shared_ptr<LastManStandingManager> CreateManager() const;
};

/// A race over a whole track against recorded runs, in which each checkpoint scores by the order of arrival.
class LastManStandingManager final : public OnlineModeManager {
public:
    static constexpr std::string_view levelPostFix = "lms";

    /// The best result on one track.
    struct LastManStandingDataLevel {
        static constexpr std::string_view kClassName = "LastManStandingManager+LastManStandingDataLevel";
        static void Members(auto& self, auto&& member) {
            member("levelIdentifier", self.levelIdentifier);
            member("finishPlace", self.finishPlace);
            member("runTime", self.runTime);
            member("finished", self.finished);
        }

        std::string levelIdentifier;
        int finishPlace = -1;
        float runTime = 0;
        bool finished = false;
    };

    /// What "LastManStanding.dat" holds.
    struct LastManStandingData {
        static constexpr std::string_view kClassName = "LastManStandingManager+LastManStandingData";
        static void Members(auto& self, auto&& member) { member("levels", self.levels); }

        std::vector<LastManStandingDataLevel> levels;
    };

    /// One racer's way from checkpoint to checkpoint.
    struct PlayerTracker {
        /// For the first at a checkpoint; each later racer gets one less.
        static constexpr int kTopScore = 100;

        LastManStandingManager* manager;
        const zentrail::Player* Player;

        /// The next checkpoint, or the last one once the racer is there.
        int TargetFlagID = 0;
        bool Finished = false;
        int Points = 0;

        /// The race clock at the last checkpoint.
        float Time = 0;

        const LmsTrackNode& TargetFlag() const;
        void Update();
        void ForceReachNode() { manager->OnTargetNodeReached(*this, TargetFlag()); }
        void OnTargetNodeReachedResponse(int positionIndex);
        void Finish(int positionIndex, float time);
    };

    /// Loaded by the first manager of a run.
    static inline Static<std::optional<LastManStandingData>> Data;

    const LastManStandingDescriptor& descriptor;

    explicit LastManStandingManager(const LastManStandingDescriptor& settings);

    /// As in "Level3_lms".
    static std::string CreateLMSLevelName(int levelIndex);
    static std::string OpponentCategory(int level);
    static int GetStarsForPlace(int positionIndex, bool finished) { return finished ? StarsOfPlace(positionIndex) : 0; }

    static void LoadLastManStandingData();
    static void SaveLastManStandingData();

    /// By level key. A result is kept if its place is better, or the same and its run is.
    static std::optional<LastManStandingDataLevel> GetLevelFinishData(std::string_view levelName);
    static void SetLevelFinishData(const std::string& levelIdentifier, int finishPlace, float runTime, bool finished);

    /// The winner first; empty until the race has ended.
    const std::vector<PlayerTracker>& GetPlayerFinishPlaces() const { return finishPlaces; }

    /// Of the player's car; 0 is the winner's.
    int PlaceIndex() const;
    int EarnedStars() const override;
    std::string LevelKey() const override;

    void OnTargetNodeReached(PlayerTracker& tracker, const LmsTrackNode& node);
    void AfterCarStoppedAsync(int level, float recordTime, std::string_view recording, bool save) const;

    void StartGame() override;
    void Reset() override;
    Vec3 StartPosition() const override;
    void InitFinishFlag() override;
    void OnCarCreated(GhostRecorder& recorder) override;
    void Update() override;
    void OnGameEnded() override;

private:
    void OnRunRecorded(const std::string& recording) override;

    /// The opponents reach the checkpoints that they have missed, after all who really did.
    void CreditMissingArrivals();
    void Rank();

    /// The racers at each checkpoint, by its id and in the order of their arrival.
    std::map<int, std::vector<const Player*>> raceData;

    /// The car's comes first.
    std::vector<PlayerTracker> playerTrackers;
    std::vector<PlayerTracker> finishPlaces;
    int finishedPlayers = 0;
};

}  // namespace zentrail
