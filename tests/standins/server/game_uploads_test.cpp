#include "online/modes/deferred_race_manager.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/time_trial_manager.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

/// Races as the game drives them, on the game's own server, which keeps only the runs that it checks and finds sound.
class GameUploadTest : public OnlineRaceTest {
protected:
    enum class End { kFinish, kCrash, kEmptyTank };

    OnlineModeManager& InstallMode(GameMode mode, int section) {
        if (mode == GameMode::DeferredRace) return Install<DeferredRaceDescriptor>(section);
        if (mode == GameMode::LastManStanding) return Install<LastManStandingDescriptor>();
        auto& trial = Install<TimeTrialDescriptor>(section);
        trial.SetTargetTime(300);
        return trial;
    }

    /// Returns the race's time.
    float EndRace(End end) {
        if (end == End::kFinish) {
            EXPECT_EQ(DriveRace(pilot, Driver()).end, "finish");
            return car().RecordingTime();
        }
        car().Acceleration();
        pilot.Wait(3);
        if (end == End::kCrash) {
            DropCarOnItsRoof(car().Position().x + 20);
        } else {
            race().totalFuel = 0;
        }
        pilot.WaitUntil(GameManager::RaceEnded, "the end of the race");
        return car().RecordingTime();
    }
};

TEST_F(GameUploadTest, EveryModeUploadsRunsThatTheServerKeepsHoweverTheRaceEnds) {
    const struct {
        GameMode mode;
        int track;
        End end;
    } cases[] = {
        {GameMode::DeferredRace, 0, End::kFinish},       {GameMode::TimeTrial, 0, End::kFinish},
        {GameMode::LastManStanding, 0, End::kFinish},    {GameMode::DeferredRace, 1, End::kCrash},
        {GameMode::TimeTrial, 1, End::kCrash},           {GameMode::LastManStanding, 1, End::kCrash},
        {GameMode::DeferredRace, 2, End::kEmptyTank},    {GameMode::TimeTrial, 2, End::kEmptyTank},
        {GameMode::LastManStanding, 2, End::kEmptyTank},
    };
    for (const auto& [mode, track, end] : cases) {
        const int section = mode == GameMode::TimeTrial ? 1 : 0;
        const OnlineModeManager& manager = InstallMode(mode, section);
        EnterRace(pilot, {.track = track});
        WaitForGo();
        const std::string key = manager.LevelKey();
        SCOPED_TRACE(key);
        const float seconds = EndRace(end);
        WaitForBoard();

        const auto stored = StoredRun(key);
        ASSERT_TRUE(stored);
        EXPECT_FLOAT_EQ(stored->data.runtime, seconds);
        EXPECT_EQ(stored->data.finished, end == End::kFinish);
        LeaveBoard();
    }
}

}  // namespace
}  // namespace zentrail
