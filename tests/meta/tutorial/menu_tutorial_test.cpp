/*
 * Checks the hints that guide a new player through the menu: which panel or pointing hand appears,
 * what it waits for and what puts it away. Each hint is owed as long as its mark is missing from
 * the preferences, so a test marks all introductions as done, removes the marks it needs and only
 * then lets the game run. The last test follows the controls tutorial into a race.
 */
#include <algorithm>

#include "content/kit/theme.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/keys.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/tutorial/main_menu_tutorial.h"
#include "online/modes/time_trial_manager.h"
#include "pilot/profiles.h"
#include "pilot/sight.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

using namespace keys;

class MenuTutorialTest : public GameTest {
protected:
    // The marks are removed after the introductions are skipped and before the first frame; in
    // another order the hint would be marked as shown again, or the menu would start without it.
    void StartWithout(std::initializer_list<const char*> marks) {
        SkipIntroductions();
        for (const char* mark : marks) Prefs::Delete(mark);
        pilot.Wait(2);
    }

    static MainMenuTutorial& Hints() { return *Ref<MainMenuTutorial>(Scenes::Find<MainMenuTutorial>()); }

    /// Wherever they point.
    static int HandsInSight() {
        // Goes through the images of the whole scene and not just the two hands known to the
        // tutorial, so a hand drawn by something else is counted too. A hand under a hidden parent
        // is not.
        const std::vector<Image*> images = Scenes::FindAll<Image>();
        return static_cast<int>(std::ranges::count_if(images, [](const Image* image) {
            return image->sprite == theme::Art("hand") && image->IsActiveAndEnabled();
        }));
    }
};

TEST_F(MenuTutorialTest, TheChampionshipHintWaitsForTheGiftAndLeavesAHand) {
    StartWithout({kFirstBonus, kChampPanelShown, kChampPointerShown});
    pilot.Tap("TAKE");
    pilot.Wait(1);
    // The gift's reward is still on screen, and the hint may not cover it.
    EXPECT_FALSE(Hints().championshipTutorialPanel->IsActive());
    pilot.Tap("OK");
    pilot.Expect("career ladder");
    pilot.Tap("OK");
    pilot.Wait(1);
    // Confirming closes the panel for good, while the hand stays to show the way.
    EXPECT_FALSE(Hints().championshipTutorialPanel->IsActive());
    EXPECT_TRUE(Hints().championshipPointerHand->IsActive());
}

TEST_F(MenuTutorialTest, TheChampionshipHandWaitsWhileTheGiftIsOwedOrItsRewardIsUp) {
    StartWithout({kFirstBonus, kChampPointerShown});
    struct Step {
        const char* moment;
        const char* control;
        bool hand;
    };
    // The hint panel was shown long ago; only the gift and the reward that it pays may keep the hand down.
    for (const auto& [moment, control, hand] :
         {Step{"the gift is offered", "TAKE", false}, Step{"the gift's reward is up", "OK", false},
          Step{"the reward is put away", nullptr, true}}) {
        // Each row is checked before its control is tapped, so it describes the moment up to that
        // tap. The last row has no control and ends the loop.
        EXPECT_EQ(Hints().championshipPointerHand->IsActive(), hand) << moment;
        if (control == nullptr) break;
        pilot.Tap(control);
        pilot.Wait(1);
    }
}

TEST_F(MenuTutorialTest, TheUpgradeHandStaysUntilAnUpgradeIsTried) {
    StartWithout({kUpgradePanelShown, kUpgradePointerShown});
    pilot.Tap("GARAGE");
    pilot.Expect("UPGRADES");
    pilot.Tap("OK");
    EXPECT_TRUE(Hints().upgradePointerHand->IsActiveInHierarchy());
    // The player has no coins, so the attempt ends in the store. Trying is enough to put the hand
    // away; the upgrade need not succeed.
    pilot.Tap("Upgrade ENGINE");
    pilot.Expect("COIN PACKS");
    // The store now hides the garage and whatever is in it, so the test asks for the hand's own
    // state, not for its visibility.
    EXPECT_FALSE(Hints().upgradePointerHand->IsActive());
}

TEST_F(MenuTutorialTest, BothHandsStayUpInTheGarageWhileBothAreOwed) {
    StartWithout({kFirstBonus, kChampPointerShown, kUpgradePanelShown, kUpgradePointerShown});
    pilot.Tap("TAKE");
    pilot.Wait(1);
    // Puts the gift's reward away, after which the championship hand may appear.
    pilot.Tap("OK");
    pilot.Wait(1);
    EXPECT_TRUE(Hints().championshipPointerHand->IsActive());
    pilot.Tap("GARAGE");
    pilot.Expect("UPGRADES");
    // The upgrade panel opening over the garage must not switch off the other hand.
    EXPECT_TRUE(Hints().championshipPointerHand->IsActive());
    pilot.Tap("OK");
    pilot.Wait(0.5);
    EXPECT_TRUE(Hints().upgradePointerHand->IsActiveInHierarchy());
    EXPECT_TRUE(Hints().championshipPointerHand->IsActiveInHierarchy());
    EXPECT_EQ(HandsInSight(), 2);

    // Track 0 owes its message again, so its card asks to be opened. Even so a single hand is in
    // sight on the map, since the upgrade hand went with the garage.
    Prefs::Delete(ShownGratsLevel(0));
    pilot.Tap("MAP");
    EXPECT_TRUE(Hints().championshipPointerHand->IsActive());
    EXPECT_TRUE(sight::Shows("CLICK TO OPEN"));
    EXPECT_EQ(HandsInSight(), 1);
}

TEST_F(MenuTutorialTest, APlayerWhoHasUpgradedGetsNoUpgradeHint) {
    // One suspension level on the first car already counts as having upgraded, although both
    // upgrade marks are missing.
    Prefs::SetInt(SuspensionLevel(0), 1);
    StartWithout({kUpgradePanelShown, kUpgradePointerShown});
    pilot.Tap("GARAGE");
    pilot.Wait(1);
    EXPECT_FALSE(Hints().upgradeTutorialPanel->IsActive());
    EXPECT_FALSE(Hints().upgradePointerHand->IsActive());
}

TEST_F(MenuTutorialTest, TheControlsTutorialEndsInAnAdventureWithTheFirstCar) {
    GoHome(pilot);
    const auto& trial = GameModeDescriptor::Load(GameMode::TimeTrial)->As<TimeTrialDescriptor>();
    // The mode, the career flag and the car are all set to what the tutorial's race must not use,
    // so each has to be reset on the way there.
    GameManager::ChangeRaceMode(&trial, trial.CreateManager(0));
    GameManager::IsCareer = true;
    vehicle_selector::SelectedCarIngame = 3;

    for (const char* control : {"gear", "HELP", "TUTORIAL", "BRAKE"}) {
        pilot.Tap(control);
        pilot.Wait(0.6);
    }
    // Each row holds the step on display before its tap. NEXT leads from 1 to 2 and the brake to
    // 3, the gas goes back to 2, AGAIN to 1, and PLAY leaves for the race.
    for (const auto& [step, control] :
         {std::pair{"1/3", "NEXT"}, {"2/3", "BRAKE"}, {"3/3", "GAS"}, {"2/3", "AGAIN"}, {"1/3", "PLAY"}}) {
        EXPECT_TRUE(sight::Shows(step)) << "before " << control;
        pilot.Tap(control);
    }
    pilot.WaitUntil(GameManager::RaceStarted, "the race");
    EXPECT_EQ(GameManager::SelectedLevel(), kTutorialLevel);
    EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::Adventure);
    EXPECT_FALSE(*GameManager::IsCareer);
    EXPECT_EQ(*vehicle_selector::SelectedCarIngame, 0);
    // The tutorial was opened from the settings, and their window must not follow the player into
    // the race.
    EXPECT_FALSE(sight::Shows("SETTINGS"));
}

}  // namespace
}  // namespace zentrail
