/*
 * Checks the automatic driver itself: that it can finish, that it repeats itself exactly and that
 * skill and upgrades show in its times. Drive gives each race a fresh Pilot, so nothing carries
 * over from one race to the next.
 */
#include <gmock/gmock.h>

#include "pilot/pilot.h"
#include "pilot/race.h"

namespace zentrail {
namespace {

RaceResult Drive(const RaceSetup& setup, Driver driver) {
    Pilot pilot;
    EnterRace(pilot, setup);
    const RaceResult result = DriveRace(pilot, driver);
    // The log belongs to the pilot and is gone when this function returns.
    EXPECT_THAT(pilot.log.UnexpectedErrors(), testing::IsEmpty());
    return result;
}

TEST(Drive, ACarefulDriverFinishesTheFirstTrackInAStockCarAndTheSameSeedGivesTheSameLine) {
    const RaceResult result = Drive({}, Driver());
    EXPECT_EQ(result.end, "finish");
    EXPECT_EQ(Drive({}, Driver()).ToJson(), result.ToJson());
}

TEST(Drive, SkillAndUpgradesBothSaveTime) {
    const float timid = Drive({.stars = 0}, Driver(DriveStyle::Careful, 0.2f)).seconds;
    const float stock = Drive({.stars = 0}, Driver()).seconds;
    const float tuned = Drive({.level = 19, .stars = 0}, Driver()).seconds;
    // The margin of a tenth keeps chance differences from passing: against a stock time of 60
    // seconds the timid driver must need more than 66.
    EXPECT_GT(timid, stock * 1.1f);
    EXPECT_GT(stock, tuned * 1.1f);
}

}  // namespace
}  // namespace zentrail
