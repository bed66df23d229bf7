/*
 * Checks the experience bar in two ways: the step function alone, counted in frames, and the level
 * popup as a returning player meets it. The popup tests start at 300 points, earn more in another
 * scene, and come home with the tab that decides whether the popup opens by itself or is only
 * announced.
 */
#include "meta/home/level_gui.h"

#include "engine/scene/scenes.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

TEST(LevelProgressTest, TheBarAlwaysArrives) {
    struct Case {
        const char* what;
        LevelProgress from, to;
        int frames;
    };
    // The first row runs 200 points to the end of level 1 at 2 a frame, which is 100 frames, then
    // 200 points of level 2 at 6 a frame: 33 full steps and a shorter last one.
    for (const Case& c : {Case{"over a level-up", {1, 300}, {2, 200}, 100 + 34},
                          {"to the very start of a level", {1, 498}, {2, 0}, 1},
                          {"to within one step of the need", {14, 5900}, {14, 5990}, 3},
                          {"past the need of the last level", {100, 5990}, {100, 6100}, 4},
                          {"backwards", {3, 500}, {3, 100}, 1}}) {
        int frames = 0;
        // The loop ends only on an exact match, so a step past the target would never finish; the
        // limit of 1000 turns that into a failure instead of a hang.
        for (LevelProgress shown = c.from; shown != c.to && frames < 1000; ++frames) shown = shown.StepTowards(c.to);
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

class LevelPopupTest : public GameTest {
protected:
    LevelPopupTest() {
        MoneyHandler::SetExperience(300);
        GoHome(pilot);
    }

    /// Comes home from a race that earned level 2.
    void LevelUpAndReturnTo(ui_helper::Tab tab) {
        Scenes::Load(4);
        pilot.Wait(0.2);
        // The total becomes 700. Level 1 takes 500, so 200 are left in level 2, which then still
        // needs 1000.
        MoneyHandler::AddExperience(400);
        // The origin and the tab are set before Home loads, because they describe the visit about
        // to begin.
        level_GUI::routedFromGameOver = true;
        ui_helper::defaultTab = tab;
        Scenes::Load("Home");
        pilot.Wait(0.2);
    }
};

TEST_F(LevelPopupTest, AfterARaceItRunsUpPaysAndLeadsToTheGarage) {
    LevelUpAndReturnTo(ui_helper::Tab::XPLevel);
    EXPECT_TRUE(sight::Shows("XP Level 1"));
    EXPECT_TRUE(sight::Shows("NEED 200 Experience"));
    pilot.Expect("XP Level 2");
    // The reward may not be offered while the bar is still running, nor the way onward before the
    // reward is collected.
    EXPECT_FALSE(sight::Shows("COLLECT"));

    pilot.Expect("COLLECT");
    EXPECT_TRUE(sight::Shows("NEED 1000 Experience"));
    EXPECT_FALSE(sight::Shows("NEXT"));
    pilot.Tap("COLLECT");
    EXPECT_EQ(MoneyHandler::Coins(), 2000);

    pilot.Tap("NEXT");
    EXPECT_TRUE(HomeManager::Instance->vehiclePanel->IsActive());
    EXPECT_FALSE(sight::TapPoint("LevelUpNotice"));
}

TEST_F(LevelPopupTest, UncollectedCoinsAreAnnouncedExceptAtLaunch) {
    LevelUpAndReturnTo(ui_helper::Tab::Map);
    pilot.Tap("+2000");
    pilot.Frame();
    EXPECT_TRUE(sight::Shows("COLLECT"));
    pilot.Tap("close");
    EXPECT_TRUE(HomeManager::Instance->mapPanel->IsActive());

    // The popup was closed without collecting, so the coins are still owed; a fresh launch keeps
    // quiet about them all the same.
    pilot.Restart();
    GoHome(pilot);
    EXPECT_FALSE(sight::Shows("+2000"));
}

}  // namespace
}  // namespace zentrail
