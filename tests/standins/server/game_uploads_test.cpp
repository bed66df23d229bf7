#include <set>

#include "content/data/car_catalog.h"
#include "meta/garage/upgrade_car.h"
#include "online/modes/deferred_race_manager.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/time_trial_manager.h"
#include "race/screens/pause_gui.h"
#include "services/ads/ad_manager.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

using enum GameMode;

/// "Finish" drives to the race's end, however it comes.
enum class End { kFinish, kCrash, kEmptyTank };

/// A race of the game, on a section of a track (the whole track in Last Man Standing).
struct Race {
    GameMode mode;
    int track;
    int section;
    int car;
    int level;
    End end = End::kFinish;
    bool nitro = false;
    DriveStyle style = DriveStyle::Careful;
    /// Paused for a while, and then away in another window for a while, on the way.
    bool interrupted = false;
};

constexpr int kFullyUpgraded = UpgradeCar::kMaxLevel;

/// Races as the game drives them, on the game's own server, which keeps only the runs that it checks and finds sound.
class GameUploadTest : public OnlineRaceTest {
protected:
    void SetUp() override {
        OnlineRaceTest::SetUp();
        API::Instance->forceUpdateChampionship = API::UpdateMode::Always;
        AdManager::SetAdsEnabled(false);
    }

    static int CarCount() { return static_cast<int>(Cars().size()); }

    /// Races, and expects the upload to be answered as kept and, on a level's first upload, to be stored.
    void Run(const Race& race) {
        MoneyHandler::SetExperience(0);
        const OnlineModeManager& manager = InstallMode(race.mode, race.section);
        EnterRace(pilot, {.track = race.track, .car = race.car, .level = race.level});
        WaitForGo();
        const std::string key = manager.LevelKey();
        SCOPED_TRACE(fmt::format("{} in car {} at level {}", key, race.car, race.level));
        const int kept = pilot.log.Count("UpdateChampionship successful");
        const float seconds = EndRace(race);
        const bool finished = car().ReachedFinishLine();
        WaitForBoard();

        const auto stored = StoredRun(key);
        EXPECT_EQ(pilot.log.Count("UpdateChampionship successful"), kept + 1);
        ASSERT_TRUE(stored);
        if (raced_.insert(key).second) {
            EXPECT_FLOAT_EQ(stored->data.runtime, seconds);
            EXPECT_EQ(stored->data.finished, finished);
        }
        if (race.end == End::kFinish && race.level == kFullyUpgraded && race.style == DriveStyle::Careful) {
            EXPECT_TRUE(finished);
        }
        LeaveBoard();
    }

private:
    OnlineModeManager& InstallMode(GameMode mode, int section) {
        if (mode == DeferredRace) return Install<DeferredRaceDescriptor>(section);
        if (mode == LastManStanding) return Install<LastManStandingDescriptor>();
        auto& trial = Install<TimeTrialDescriptor>(section);
        trial.SetTargetTime(300);
        return trial;
    }

    /// Returns the race's time.
    float EndRace(const Race& race) {
        if (race.end == End::kFinish) {
            Drive(race);
            return car().RecordingTime();
        }
        car().Acceleration();
        pilot.Wait(3);
        if (race.end == End::kCrash) {
            FlipCar();
        } else {
            this->race().totalFuel = 0;
        }
        pilot.WaitUntil(GameManager::RaceEnded, "the end of the race");
        return car().RecordingTime();
    }

    /// Fires the nitro, if asked, as often as its button comes back.
    void Drive(const Race& race) {
        Driver driver(race.style);
        driver.fires_nitro = race.nitro;
        bool was_interrupted = false;
        const auto drive_on = [&] {
            if (race.interrupted && !was_interrupted && car().RecordingTime() > kSecondsBeforeInterruptions) {
                was_interrupted = true;
                Interrupt();
            }
            driver.Steer();
            return GameManager::RaceEnded();
        };
        pilot.WaitUntil(drive_on, "the end of the race", 600);
        driver.LetGo();
    }

    void Interrupt() {
        pause_GUI::Pausing();
        pilot.Wait(kSecondsAway);
        pause_GUI::Instance->Resume(false);
        pilot.Wait(kSecondsAway);
        pilot.SetFocus(false);
        pilot.Wait(kSecondsAway);
        pilot.SetFocus(true);
    }

    static constexpr float kSecondsBeforeInterruptions = 3;
    static constexpr double kSecondsAway = 2;

    std::set<std::string> raced_;
};

TEST_F(GameUploadTest, EveryModeUploadsRunsThatTheServerKeepsHoweverTheRaceEnds) {
    for (const Race& race :
         {Race{DeferredRace, 0, 0, 0, 0}, Race{TimeTrial, 0, 1, 0, 0}, Race{LastManStanding, 0, 0, 0, 0},
          Race{DeferredRace, 1, 0, 0, 0, End::kCrash}, Race{TimeTrial, 1, 1, 0, 0, End::kCrash},
          Race{LastManStanding, 1, 0, 0, 0, End::kCrash}, Race{DeferredRace, 2, 0, 0, 0, End::kEmptyTank},
          Race{TimeTrial, 2, 1, 0, 0, End::kEmptyTank}, Race{LastManStanding, 2, 0, 0, 0, End::kEmptyTank}}) {
        Run(race);
    }
}

// From a slow machine to a fast screen, with the race paused and the game left for another window on the way.
TEST_F(GameUploadTest, RunsAtEveryFrameRateAndAfterPausesAreKept) {
    for (const int frames_a_second : {30, 60, 144}) {
        SCOPED_TRACE(frames_a_second);
        pilot.frame_seconds = 1.0f / static_cast<float>(frames_a_second);
        Run({.mode = DeferredRace,
             .track = 4,
             .section = 1,
             .car = 8,
             .level = kFullyUpgraded,
             .nitro = true,
             .style = DriveStyle::Gas,
             .interrupted = true});
        Run({.mode = LastManStanding,
             .track = 0,
             .section = 0,
             .car = 3,
             .level = kFullyUpgraded,
             .nitro = true,
             .interrupted = true});
        Run({.mode = TimeTrial, .track = 6, .section = 2, .car = 0, .level = 0, .end = End::kEmptyTank});
    }
}

/// One track each, so that the tracks race side by side.
class GameUploadOnTrack : public GameUploadTest, public testing::WithParamInterface<int> {};

// The cars take turns over the sections, each both fully upgraded and not; the drives that are too much for a car
// without upgrades end in a crash, an empty tank or the Time Trial's clock.
TEST_P(GameUploadOnTrack, EverySectionInEveryModeIsKeptFromEveryCar) {
    const int track = GetParam();
    for (int section = 0; section < kSectionCount; ++section) {
        const int car = (track * kSectionCount + section) % CarCount();
        const int level = (track + section) % 2 == 0 ? kFullyUpgraded : 0;
        Run({DeferredRace, track, section, car, level});
        Run({TimeTrial, track, section, car, kFullyUpgraded - level});
    }
    Run({LastManStanding, track, 0, (track + 5) % CarCount(), kFullyUpgraded});
    Run({LastManStanding, track, 0, track, 0, track % 2 == 0 ? End::kCrash : End::kEmptyTank});
}

// The supercar is the fastest; flat out, every car meets the steepest slopes at its top speed and jumps furthest.
TEST_P(GameUploadOnTrack, TheFastestCarsOnFullNitroDownhillAreKept) {
    Run({LastManStanding, GetParam(), 0, 8, kFullyUpgraded, End::kFinish, true});
    for (int car = 0; car < CarCount(); ++car) {
        Run({LastManStanding, GetParam(), 0, car, kFullyUpgraded, End::kFinish, true, DriveStyle::Gas});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, GameUploadOnTrack, testing::Range(0, kTrackCount));

}  // namespace
}  // namespace zentrail
