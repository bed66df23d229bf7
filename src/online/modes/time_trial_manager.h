#pragma once

#include <memory>

#include "online/api/api_records.h"
#include "online/modes/online_mode_manager.h"

namespace zentrail {

class TimeTrialManager;

/// The settings of the Time Trial: the seconds that each medal allows beyond the server's target time.
class TimeTrialDescriptor final : public GameModeDescriptor {
public:
    float goldOffset = 0;
    float silverOffset = 3;
    float bronzeOffset = 6;

    zentrail::GameMode GameMode() const override { return GameMode::TimeTrial; }
    int OpponentCount() const override { return 0; }
    bool OnlineRequired() const override { return true; }

    std::shared_ptr<TimeTrialManager> CreateManager(int section) const;
};

/// A race alone over one section, in which the clock takes the three medals away one by one.
class TimeTrialManager final : public SectionModeManager {
public:
    /// The best stars on one section.
    struct TimeTrialDataLevel {
        static constexpr std::string_view kClassName = "TimeTrialManager+TimeTrialDataLevel";
        static void Members(auto& self, auto&& member) {
            member("trackName", self.trackName);
            member("stars", self.stars);
        }

        std::string trackName;
        int stars = -1;
    };

    /// What "TimeTrial.dat" holds.
    struct TimeTrialData {
        static constexpr std::string_view kClassName = "TimeTrialManager+TimeTrialData";
        static void Members(auto& self, auto&& member) { member("levels", self.levels); }

        std::vector<TimeTrialDataLevel> levels;
    };

    /// Loaded by the first manager of a run.
    static inline Static<std::optional<TimeTrialData>> Data;

    const TimeTrialDescriptor& descriptor;

    /// In seconds. They are set before the level loads, and hold for its replays.
    float GoldTime = 0;
    float SilverTime = 0;
    float BronzeTime = 0;

    /// The last race reached the finish line within the bronze time.
    bool Success = false;

    TimeTrialManager(const TimeTrialDescriptor& settings, int section);

    static void LoadTimeTrialData();
    static void SaveTimeTrialData();

    /// By level key; stored stars only ever rise.
    static int GetLevelStars(std::string_view trackName);
    static void SetLevelStars(const std::string& trackName, int stars);

    /// Derives the medal times. Throws unless `seconds` is a finite number above 0.
    void SetTargetTime(float seconds);

    /// By the medal that the clock has not reached yet, finished or not: 1 and 3 for gold, down to 4 and 0 for none.
    int GetFinishPosition() const { return 1 + goldFailed + silverFailed + bronzeFailed; }
    int GetStarsForPosition() const { return StarsOfPlace(GetFinishPosition() - 1); }
    int EarnedStars() const override { return Success ? GetStarsForPosition() : 0; }

    void StartGame() override;
    void StartGame(int carIndex, int engineUpgrade, int controlUpgrade, int levelBuildIndex,
                   const std::string& levelName, int levelSection, DifficultyData& difficulty, int mapVersion);
    void Reset() override;
    void OnCarCreated(GhostRecorder& recorder) override;
    void Update() override;
    void OnGameEnded() override;

private:
    void OnCountDownBegun() override { Save(); }

    Sequence FetchTargetTime(APIRecords::GetTimeTrialRequest request);
    void CheckMedal();
    void ShowMedal(float seconds) const;

    bool goldFailed = false;
    bool silverFailed = false;
    bool bronzeFailed = false;
};

}  // namespace zentrail
