/*
 * Moves the clock by hours to check the welcome gift, the daily reward, its reminder and the store
 * that opens after an absence. Time passes in two ways: with the game running but out of focus, or
 * with the game quit and started again. What was paid is read from the wallet, and what was
 * announced from the simulated platform's list of notifications.
 */
#include "engine/platform/notifications.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "meta/rewards/daily_reward_manager.h"
#include "meta/rewards/first_bonus_gui.h"
#include "meta/rewards/reward_screen.h"
#include "meta/store/store_menu.h"
#include "pilot/profiles.h"
#include "pilot/race.h"
#include "pilot/sight.h"
#include "support/game_test.h"
#include "support/time_zone.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public GameTest {
protected:
    // The single frame between the jump in time and the return of focus lets the game notice what
    // fell due while it was away; without it a reminder would have no frame to come up in.
    void StayAway(double hours) {
        pilot.SetFocus(false);
        pilot.SkipHours(hours);
        pilot.Frame();
        pilot.SetFocus(true);
        pilot.Wait(2);
    }

    void Relaunch(double hours_later) {
        // Quitting comes before the jump, so the hours pass with no game running to see them.
        pilot.Quit();
        pilot.SkipHours(hours_later);
        pilot.Restart();
        pilot.Wait(2);
    }
};

TEST_F(RewardsTest, TheGiftIsOfferedUntilTakenAndPaidOnce) {
    SkipIntroductions();
    Prefs::Delete(keys::kFirstBonus);
    pilot.Expect("TAKE");
    // The first relaunch happens with the gift still untaken, the second after it was taken; only
    // the first may bring the offer back.
    Relaunch(0);
    pilot.Tap("TAKE");
    pilot.Expect("Welcome gift by");
    Relaunch(0);
    EXPECT_FALSE(first_bonus_GUI::IsActive());
    EXPECT_EQ(MoneyHandler::Coins(), 10'000);
    EXPECT_EQ(MoneyHandler::Bars(), 3);
}

class DailyRewardTest : public RewardsTest, public testing::WithParamInterface<const char*> {};

TEST_P(DailyRewardTest, ComesAfterFourteenHoursAndNotBefore) {
    // The zone is set before the game goes home, so each date of the test is made in it.
    const TimeZone zone(GetParam());
    GoHome(pilot);
    // These are totals: the first reward pays 10,000 and the second 8,000 more. The second round
    // also shows that collecting starts a new wait.
    for (const int coins : {10'000, 18'000}) {
        const int before = MoneyHandler::Coins();
        Relaunch(13.95);
        // 13.95 hours leave 0.05 hours, or three minutes; the two seconds waited after the launch
        // bring the countdown to about 00:02:58.
        EXPECT_TRUE(sight::Shows("00:02:5"));
        EXPECT_FALSE(sight::Shows("COLLECT"));
        // The call goes past the missing button, so the refusal must come from the reward itself
        // and not just from the screen.
        RewardScreen::Instance->CollectCurrent();
        EXPECT_EQ(MoneyHandler::Coins(), before);

        Relaunch(0.05);
        pilot.Tap("DAILY GIFT");
        pilot.Wait(1);
        pilot.Tap("COLLECT");
        EXPECT_EQ(MoneyHandler::Coins(), coins);
        pilot.Expect("13:59:59");
    }
    EXPECT_EQ(MoneyHandler::Bars(), 2);
    // The zone is a local and ends before the fixture's pilot does, so the game is quit while the
    // zone still holds.
    pilot.Quit();
}

INSTANTIATE_TEST_SUITE_P(EastAndWest, DailyRewardTest, testing::Values("Asia/Tokyo", "America/Los_Angeles"));

TEST_F(RewardsTest, ADeviceClockThatLagsBehindTheServersPaysOnlyOnce) {
    GoHome(pilot);
    // The server is 100 hours ahead. A payment dated by the device's clock would look long overdue
    // at once, and the four attempts below would pay again.
    DailyRewardManager::Instance->SynchronizeTime(DateTime::Now() + TimeSpan::FromHours(100));
    for (int frame = 0; frame < 2; ++frame) {
        pilot.Frame();
        RewardScreen::Instance->CollectCurrent();
        RewardScreen::Instance->CollectCurrent();
    }
    EXPECT_EQ(MoneyHandler::Coins(), 10'000);
}

TEST_F(RewardsTest, ADamagedDateCountsAsTheLaunchThatFoundIt) {
    Prefs::SetInt(keys::kTimesRewarded, 8);
    // A date that cannot be read counts as now: nothing is ready yet, but the wait runs from this
    // launch and ends 14 hours later. The eight rewards already counted make the next one day 9.
    Prefs::SetString(keys::kLastRewardDate, "yesterday");
    GoHome(pilot);
    EXPECT_FALSE(DailyRewardManager::Instance->IsRewardReady());
    StayAway(14);
    pilot.Expect("DAY 9");
    pilot.Tap("COLLECT");
    EXPECT_EQ(MoneyHandler::Coins(), 8000);
}

TEST_F(RewardsTest, TheStoreOpensByItselfAfterHalfAnHourAway) {
    GoHome(pilot);
    StayAway(29 / 60.0);
    EXPECT_FALSE(StoreMenu::IsShowing());
    StayAway(0.5);
    EXPECT_TRUE(StoreMenu::IsShowing());
    EXPECT_THAT(pilot.platform.notifications, IsEmpty());
    // Coming back must also withdraw the reminder that was scheduled for the time away.
    EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
}

TEST_F(RewardsTest, AClickOnTheReminderLeadsToTheStripOnce) {
    const TimeZone zone("Asia/Tokyo");
    GoHome(pilot);
    pilot.platform.clicks_notifications = true;
    StayAway(14);
    EXPECT_THAT(pilot.platform.notifications, ElementsAre("Your daily reward is ready!"));
    EXPECT_NEAR(StoreMenu::Instance->scrollField->VerticalPosition(), StoreMenu::Instance->scrollPositions[1], 0.01);

    pilot.Tap("COLLECT");
    pilot.Tap("MAP");
    // Leaving and returning at once would open the store again if the earlier click were still
    // remembered.
    StayAway(0);
    EXPECT_FALSE(StoreMenu::IsShowing());
    pilot.Quit();
}

TEST_F(RewardsTest, AClickOnTheReminderDuringARaceScrollsTheStoreWhenItNextOpens) {
    GoHome(pilot);
    EnterRace(pilot, {});
    pilot.platform.clicks_notifications = true;
    // There is no store to scroll during a race, so the click has to be kept until the player
    // opens the store from Home.
    StayAway(14);
    ASSERT_THAT(pilot.platform.notifications, ElementsAre("Your daily reward is ready!"));

    Scenes::Load(scene_names::kHome);
    pilot.Wait(2);
    pilot.Tap("SHOP");
    pilot.Wait(2);
    EXPECT_NEAR(StoreMenu::Instance->scrollField->VerticalPosition(), StoreMenu::Instance->scrollPositions[1], 0.01);
    pilot.Quit();
}

TEST_F(RewardsTest, NoReminderComesWhileNotificationsAreOff) {
    GoHome(pilot);
    pilot.Tap("gear");
    pilot.Tap("Notifications switch");
    // Fifteen hours are past the fourteen at which the reminder would otherwise come.
    StayAway(15);
    EXPECT_THAT(pilot.platform.notifications, IsEmpty());
}

}  // namespace
}  // namespace zentrail
