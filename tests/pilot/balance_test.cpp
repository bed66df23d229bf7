/*
 * Drives whole races with an automatic driver and checks how they end: at the finish, in a crash
 * or out of fuel. Drive enters a race from a RaceSetup and returns the RaceResult, while the scene
 * stays loaded so that a test can still look at what was left in it. The outcomes depend on the
 * car and track data, so a change to either can move them.
 */
#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "race/pickups/fuel_item.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

/// Drives the shipped cars over the shipped tracks, to catch an edit to either that spoils the game.
class BalanceTest : public RaceTest {
protected:
    RaceResult Drive(const RaceSetup& setup, DriveStyle style = DriveStyle::Careful) {
        EnterRace(pilot, setup);
        return DriveRace(pilot, Driver(style));
    }
};

TEST_F(BalanceTest, EveryCarRestsStillAndLevelAndThenEarnsTheFirstStar) {
    for (int index = 0; index < std::ssize(Cars()); ++index) {
        SCOPED_TRACE(Cars()[index].name);
        // Without stars the race ends at the first marker, which is all a car has to reach here.
        Enter({.car = index, .stars = 0});
        const Vec2 place = car().body->Position();
        pilot.Wait(1);
        EXPECT_LT(Distance(car().body->Position(), place), 0.01f);
        // DeltaAngle takes the shorter way round, so a rotation of 359 degrees counts as 1 degree
        // off level and not as 359.
        EXPECT_NEAR(DeltaAngle(0, car().body->Rotation()), 0, 2);
        EXPECT_EQ(DriveRace(pilot, Driver()).end, "finish");
    }
}

TEST_F(BalanceTest, EveryTrackIsFinishedInTheCarThatAPlayerHasByThen) {
    // Track, car, level.
    const RaceSetup races[] = {{1, 0, 2}, {2, 0, 4}, {3, 1, 3}, {4, 2, 3}, {5, 2, 6}, {6, 4, 5}, {7, 4, 8}};
    for (const RaceSetup& setup : races) EXPECT_EQ(Drive(setup).end, "finish") << "track " << setup.track;
}

TEST_F(BalanceTest, HoldingTheGasWinsTheFirstTrackButNotTheCanyon) {
    EXPECT_EQ(Drive({.track = 0}, DriveStyle::Gas).end, "finish");
    EXPECT_EQ(Drive({.track = 3}, DriveStyle::Gas).end, "crash");
}

TEST_F(BalanceTest, TheStockCarEarnsAStarOnTheLastTwoTracksAndThenStallsOnAClimb) {
    for (const int track : {6, 7}) {
        const RaceResult result = Drive({.track = track});
        EXPECT_EQ(result.end, "fuel") << "track " << track;
        // Running dry is expected, but only beyond the end of the first section, where the first
        // star is earned.
        EXPECT_GT(result.distance, Track(track).profile.SectionEnd(0)) << "track " << track;
    }
}

TEST_F(BalanceTest, TheFastestCarFliesOverNoCan) {
    constexpr int kSupercar = 8;
    // A can that is still enabled was not collected. The 10 units leave out cans that the car is
    // only just passing.
    const auto is_left_behind = [](const fuel_item* can) {
        return can->IsEnabled() && can->object().Position().x < car().Position().x - 10;
    };
    for (int track = 0; track < kTrackCount; ++track) {
        SCOPED_TRACE(Track(track).name);
        // Level 19 is the highest that counts, so the car is at its fastest and jumps farthest.
        EXPECT_EQ(Drive({.track = track, .car = kSupercar, .level = 19}).end, "finish");
        EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<fuel_item>(), is_left_behind));
    }
}

}  // namespace
}  // namespace zentrail
