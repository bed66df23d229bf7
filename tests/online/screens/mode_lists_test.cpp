/*
 * Follows the time trial and last man standing lists from the hub to a choice, and back to the
 * list with the result. Open reaches a list by the same taps a player makes, and the tests then
 * read the screen's buttons directly. What a track needs to be unlocked, or a result to be shown,
 * is written to the stored data before the list is opened. Log-in and the race itself come from
 * the OnlineRaceTest fixture.
 */
#include "engine/ui/scroll_view.h"
#include "meta/home/home_manager.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/time_trial_manager.h"
#include "online/screens/last_man_standing_screen.h"
#include "online/screens/time_trial_screen.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

class ModeListsTest : public OnlineRaceTest {
protected:
    void Open(std::string_view list) {
        pilot.Tap("CHAMPIONSHIP");
        pilot.Tap(list);
        pilot.Wait(0.5);
    }

    // The button must belong to the track with index 2. Closing the message has to leave no mode
    // chosen and the garage shut, so that the test can go on from the same list.
    void ExpectThirdTrackLocked(std::string_view button) {
        pilot.Tap(button);
        pilot.Expect(Track(2).name + "</color> in adventure mode!");
        pilot.Tap("OK");
        EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::None);
        EXPECT_FALSE(HomeManager::Instance->vehiclePanel->IsActive());
    }
};

TEST_F(ModeListsTest, ATimeTrialIsChosenRacedAndThenShownInTheList) {
    // Unlocks the second track only, so the third can still serve as the locked one.
    Prefs::SetInt(keys::BoughtLevel(1), 1);
    Open("TIME TRIAL");
    ExpectThirdTrackLocked("Section2-0");
    EXPECT_EQ(TimeTrialScreen::Instance->levels[1].track2->timeText->text, "DNF");
    EXPECT_FALSE(TimeTrialScreen::Instance->levels[1].track2->starsParent->IsActive());

    // Set on purpose, to show that choosing a time trial clears a career flag left over from
    // before.
    GameManager::IsCareer = true;
    pilot.Tap("Section1-2");
    EXPECT_FALSE(GameManager::IsCareer);
    pilot.Tap("PLAY");
    WaitForGo();
    EXPECT_EQ(Scenes::ActiveName(), "Level1");
    CarryTo(Track(1).profile.SectionEnd(2), 20);
    WaitForBoard();
    LeaveBoard();

    HomeManager::Instance->OpenChampionshipPanel();
    pilot.Wait(0.5);
    // Looked up anew, because the race was run in another scene.
    const TimeTrialButton& button = *TimeTrialScreen::Instance->levels[1].track2;
    // The last digit is left open, as the finish may be noticed a few hundredths after 20 seconds.
    EXPECT_THAT(button.timeText->text, testing::StartsWith("00:20:0"));
    EXPECT_TRUE(button.starsParent->IsActive());
    EXPECT_EQ(button.starImages.back()->sprite, button.goldStar);
}

TEST_F(ModeListsTest, LastManStandingShowsTheStoredPlaceAndLeadsToTheGarageAndBack) {
    LastManStandingManager::LoadLastManStandingData();
    LastManStandingManager::SetLevelFinishData("Level0_lms", 2, 83.5f, true);
    // Another level than the one tapped below, so that the 0 expected there can only come from the
    // tap.
    GameManager::SetSelectedLevel(1);
    Open("LAST MAN STANDING");
    ExpectThirdTrackLocked("Track2");
    const LastManStandingButton& card = *LastManStandingScreen::Instance->levels[0];
    // 83.5 seconds is 1 minute, 23 seconds and 50 hundredths.
    EXPECT_EQ(card.runTimeText->text, "01:23:50");
    EXPECT_EQ(std::ranges::count_if(card.activeStars, [](const auto& star) { return star->IsActive(); }), 2);

    pilot.Tap("Track0");
    EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::LastManStanding);
    EXPECT_EQ(GameManager::SelectedLevel(), 0);
    EXPECT_TRUE(HomeManager::Instance->vehiclePanel->IsActive());
    pilot.Tap("back");
    pilot.Expect("01:23:50");
}

TEST_F(ModeListsTest, AListOpensWhereItWasLeft) {
    Open("TIME TRIAL");
    pilot.Drag({200, 150}, {200, 400});
    // The list may coast on after the drag, and the position must be final before it is read.
    pilot.Wait(3);
    const float position = TimeTrialScreen::Instance->scroll->VerticalPosition();
    // Without a real move from the start the comparison after the restart would prove nothing.
    ASSERT_LT(position, 0.9f);

    pilot.Restart();
    LogIn();
    Open("TIME TRIAL");
    EXPECT_NEAR(TimeTrialScreen::Instance->scroll->VerticalPosition(), position, 0.01);
}

}  // namespace
}  // namespace zentrail
