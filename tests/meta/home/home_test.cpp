/*
 * Plays the home scene through a simulated player and checks which panel, scene, preference or
 * wallet balance results. Most tests bring the pilot home, act by taps or by direct calls on the
 * managers, let frames run, and compare the open panels by name. State that a launch must find
 * already stored is written before the first frame runs. A restart keeps the preferences, so it is
 * the means of telling a thing done once from a thing done at each launch.
 */
#include "engine/scene/scenes.h"
#include "foundation/game_controller.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/customization/customization.h"
#include "meta/garage/upgrade_car.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "meta/widgets/badge_sign.h"
#include "race/game_manager.h"
#include "services/ads/ad_manager.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

// The home manager is fetched anew at each call because loading the scene or restarting replaces
// what the tests work on. The panel names are joined without a separator, so one name means that
// exactly one of the four panels is open and an empty string means none.
class HomeTest : public GameTest {
protected:
    static HomeManager& home() { return *HomeManager::Instance; }

    /// The names of the panels that show, leaving out the garage's own upgrades.
    static std::string OpenPanels() {
        std::string names;
        for (const auto& panel : {home().mapPanel, home().championshipPanel, home().vehiclePanel, home().IAPPanel}) {
            if (panel->IsActive()) names += panel->name;
        }
        return names;
    }
};

TEST_F(HomeTest, TheVeryFirstVisitLeavesForTheTutorial) {
    SkipIntroductions();
    // With the other introductions marked as done, the tutorial is the one still owed. After the
    // restart the test does not write the mark again, so reaching Home shows that the first visit
    // stored it.
    Prefs::Delete(keys::kTutorialShown);
    pilot.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Level1000");

    pilot.Restart();
    pilot.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
}

TEST_F(HomeTest, OldUpgradeLevelsAreDoubledOnce) {
    SkipIntroductions();
    Prefs::Delete(keys::kUpgradesMigrated);
    // The four values cover the cases of doubling: 7 becomes 14, 12 would become 24 and is held at
    // 19, -2 is raised to 0, and two thousand million must end at 19 although its double does not
    // fit a 32-bit int.
    Prefs::SetInt("Engine0", 7);
    Prefs::SetInt("Wheel3", 12);
    Prefs::SetInt("Suspension3", -2);
    Prefs::SetInt("Control9", 2'000'000'000);

    // The second pass follows a restart. A repeated migration would turn Engine0 from 14 into 28,
    // cut to 19, and fail here.
    for (int launch = 0; launch < 2; ++launch) {
        pilot.Wait(0.2);
        EXPECT_EQ(Prefs::GetInt("Engine0"), 14);
        EXPECT_EQ(Prefs::GetInt("Wheel3"), 19);
        EXPECT_EQ(Prefs::GetInt("Suspension3"), 0);
        EXPECT_EQ(Prefs::GetInt("Control9"), 19);
        // A level that was never stored must stay absent instead of being written as zero.
        EXPECT_FALSE(Prefs::Has("Engine1"));
        pilot.Restart();
    }
}

TEST_F(HomeTest, BackRetracesTheWayToTheGarage) {
    GoHome(pilot);
    // The map is where the way back ends, so it offers no back button.
    EXPECT_FALSE(sight::TapPoint("back"));
    pilot.Tap("GARAGE");
    EXPECT_EQ(OpenPanels(), "Garage");
    pilot.Tap("back");
    EXPECT_EQ(OpenPanels(), "Map");

    pilot.Tap("CHAMPIONSHIP");
    pilot.Tap("GARAGE");
    // Opening the garage anew would forget where the player came from.
    pilot.Tap("GARAGE");
    // Escape has to take the same steps as the back button: Garage, then Championship, then Map.
    pilot.Press(Key::Escape);
    EXPECT_EQ(OpenPanels(), "Championship");
    pilot.Press(Key::Escape);
    EXPECT_EQ(OpenPanels(), "Map");
}

TEST_F(HomeTest, AStartTabHoldsForOneVisit) {
    using enum ui_helper::Tab;
    GoHome(pilot);
    for (const auto& [tab, panel] : {std::pair{Garage, "Garage"}, {Shop, "Store"}, {None, ""}}) {
        // The tab has to be chosen before the scene loads, since the visit uses it up: afterwards
        // it reads Map again. None opens none of the four panels.
        ui_helper::defaultTab = tab;
        Scenes::Load("Home");
        pilot.Wait(0.1);
        EXPECT_EQ(OpenPanels(), panel);
        EXPECT_EQ(*ui_helper::defaultTab, Map);
    }
}

TEST_F(HomeTest, NitroCostsItsPriceUpToAFullStock) {
    struct Case {
        int coins, charges, coins_after, charges_after;
        const char* panel;
    };
    GoHome(pilot);
    // The rows are a purchase for exactly 6000 coins, a full stock of 10 that takes no money, and
    // a balance one coin short, which changes nothing and opens the store.
    for (const Case& c : {Case{6000, 2, 0, 3, "Garage"}, {6000, 10, 6000, 10, "Garage"}, {5999, 2, 5999, 2, "Store"}}) {
        home().OpenVehiclePanel();
        MoneyHandler::SetCoins(c.coins);
        game_controller::set_NO2_amount(c.charges);
        home_GUI::Instance->buy_NO2();
        pilot.Frame();
        EXPECT_EQ(MoneyHandler::Coins(), c.coins_after);
        EXPECT_EQ(game_controller::NO2_amount(), c.charges_after);
        EXPECT_EQ(OpenPanels(), c.panel);
    }
    // The last row left the store open from the garage, so one step back must end there and not on
    // the map.
    pilot.Tap("back");
    EXPECT_EQ(OpenPanels(), "Garage");
}

TEST_F(HomeTest, ABadgeFollowsItsRuleAtEachRefreshOfItsType) {
    using enum badge_sign::TYPE;
    GoHome(pilot);
    Object& owner = home().object().AddChild("Owner");
    owner.Add<badge_sign>(NO2);
    const auto badges_after = [&](badge_sign::TYPE refreshed) {
        badge_sign_manager::refresh_sign(refreshed);
        pilot.Frame();
        // The owner starts without children, so its child count is the number of badges shown.
        return owner.ChildCount();
    };
    EXPECT_EQ(badges_after(ALL), 1);
    // A second refresh must keep the one badge and not add another beside it.
    EXPECT_EQ(badges_after(ALL), 1);

    game_controller::set_NO2_amount(3);
    // Three charges end the reason for the badge, but a refresh of another type leaves it
    // standing; only the refresh of its own type takes it down.
    EXPECT_EQ(badges_after(MAP), 1);
    EXPECT_EQ(badges_after(NO2), 0);
}

TEST_F(HomeTest, CheatsWorkOnlyInADebugBuild) {
    for (const bool is_debug : {false, true}) {
        pilot.platform.device.is_debug_build = is_debug;
        pilot.Restart();
        MoneyHandler::SetCoins(1'999'999);
        MoneyHandler::SetBars(300);
        Scenes::Spawn("Cheats").Add<CheatController>();
        // No frame has run since the component was added, so the coins must be raised during the
        // adding itself. Outside a debug build the balance stays at 1,999,999.
        EXPECT_EQ(MoneyHandler::Coins(), is_debug ? 5'000'000 : 1'999'999);

        GoHome(pilot);
        EXPECT_EQ(MoneyHandler::Bars(), 300);
        EXPECT_EQ(*CheatController::InfiniteFuel, is_debug);
        EXPECT_EQ(Prefs::Has(keys::BoughtLevel(7)), is_debug);
        // Track 8 stays unbought in both builds, which bounds what the cheat unlocks.
        EXPECT_FALSE(Prefs::Has(keys::BoughtLevel(8)));
        EXPECT_EQ(GameManager::SelectedLevel(), is_debug ? 7 : 0);
    }
}

TEST_F(HomeTest, TheCheatsOwnEveryCarAndFixItsLevelsWhichThenRiseForNothing) {
    pilot.platform.device.is_debug_build = true;
    pilot.Restart();
    Object& holder = Scenes::Spawn("Cheats");
    // An inactive holder puts off the start of the component, so the fields can be set first and
    // are in place when the holder is activated.
    holder.SetActive(false);
    auto& cheats = holder.Add<CheatController>();
    cheats._infiniteMoney = false;
    cheats._engineUpgrade = 25;
    cheats._wheelUpgrade = 4;
    holder.SetActive(true);
    GoHome(pilot);

    pilot.Tap("GARAGE");
    pilot.Wait(0.6);
    EXPECT_THAT(Customization::GetLockedCars(0), testing::IsEmpty());
    // The wanted engine level of 25 is held at 19, and car 9 stands for the cars the player never
    // picked.
    EXPECT_EQ(Prefs::GetInt(keys::EngineLevel(9)), 19);
    UpgradeCar::Instance()->choose_and_upgrade(UpgradeCar::WHEEL);
    EXPECT_EQ(UpgradeCar::GetWheelLevel(0), 5);
    // With the money cheat off the balance is zero, so the wheel's rise from 4 to 5 cannot have
    // been paid for.
    EXPECT_EQ(MoneyHandler::Coins(), 0);
}

TEST_F(HomeTest, ARequestForAnInterstitialIsServedOnceOrDropped) {
    GoHome(pilot);
    const auto shows_ad = [&](bool is_requested) {
        // The flag is only ever raised here, never lowered, so a request that survived its visit
        // would show up in a later call made without one.
        if (is_requested) HomeManager::ShowInterstitial = true;
        Scenes::Load("Home");
        pilot.Wait(0.5);
        return AdManager::Instance->IsShowingShroud();
    };
    EXPECT_FALSE(shows_ad(true));

    // Longer frames get through the long wait for an ad in fewer steps.
    pilot.frame_seconds = 0.1f;
    pilot.WaitUntil([] { return AdManager::Instance->CanShowInterstitial(); }, "an ad to fall due", 1000);
    // An ad is due by now, yet none shows: the request made too early was dropped and not saved
    // up.
    EXPECT_FALSE(shows_ad(false));
    EXPECT_TRUE(shows_ad(true));
}

TEST_F(HomeTest, ADailyBonusIsPaidInItsKindAndPresented) {
    GoHome(pilot);
    home_GUI::Instance->AwardDailyBonus(7, "Monday", 1, MoneyHandler::MoneyType::Bars);
    pilot.Expect(": Monday");
    EXPECT_EQ(MoneyHandler::Bars(), 7);
    // The seven go to the currency that was passed and leave the other untouched.
    EXPECT_EQ(MoneyHandler::Coins(), 0);
}

}  // namespace
}  // namespace zentrail
