/*
 * Plays a new player's first session by tapping labels, from the policy through two races, with an
 * upgrade and a paint bought between them, and then restarts to see what was kept. The steps
 * depend on each other: the first race opens the way to the shop, and the paint bought there must
 * show on the car in the second race and again after the restart. The helpers wait for a scene or
 * a label before they go on, since screens need time to appear.
 */
#include "content/data/car_catalog.h"
#include "engine/graphics/sprite_renderer.h"
#include "meta/garage/upgrade_car.h"
#include "meta/wallet/money_handler.h"
#include "online/account/user_name.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

/// A new player's first quarter of an hour, played only through the screens.
class FirstLaunchTest : public RaceTest {
protected:
    // The index of the paint in the catalog, and also of its button in the garage's list.
    static constexpr int kBlue = 1;

    /// Gives each screen a second to settle.
    void TapThrough(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            pilot.Wait(1);
            pilot.Tap(label);
        }
    }

    void RaceAndComeHome() {
        ASSERT_EQ(DriveRace(pilot, Driver()).end, "finish");
        for (const char* label : {"OPEN", "OK", "GARAGE"}) {
            // The time until each button can be tapped varies, so it is waited for by name before
            // TapThrough adds its second.
            pilot.WaitUntil([label] { return sight::TapPoint(label).has_value(); }, label);
            TapThrough({label});
        }
        pilot.WaitUntil([] { return Scenes::ActiveName() == "Home"; }, "the home scene");
    }

    void ExpectRaceInBlue() {
        pilot.WaitUntil([] { return Scenes::ActiveName() == "Level0" && CarController::Instance; }, "the first track");
        // One frame more, so that the new car has had a chance to put on its paint.
        pilot.Frame();
        // Compares the sprites themselves. One matching part is enough, since wheels and the like
        // have other pictures.
        const auto is_blue = [](const SpriteRenderer* part) { return part->sprite == Cars()[0].paints[kBlue].sprite; };
        EXPECT_TRUE(std::ranges::any_of(car().object().Root().FindAllInChildren<SpriteRenderer>(), is_blue));
    }
};

TEST_F(FirstLaunchTest, LeadsFromThePolicyToAnUpgradedCarAndKeepsEverything) {
    pilot.Tap("ACCEPT");
    pilot.Expect("YOUR NAME");
    pilot.Type("Robin");
    pilot.Press(Key::Enter);
    RaceAndComeHome();
    EXPECT_EQ(GameManager::SelectedLevel(), 1000);

    TapThrough({"TAKE", "OK"});
    pilot.Expect("HOME");
    TapThrough({"HOME", "OK", "Green Valley", "Green Valley", "OK", "Upgrade ENGINE", "PAINT"});
    pilot.Wait(1);
    // Tapped by position, through the parent of the first paint button found, to reach the one at
    // the index of the blue paint.
    pilot.TapAt(Scenes::FindByName("Paint(Clone)")->Parent()->Child(kBlue).Position().xy());
    // The temporary string lives until the whole call has returned, so the pointer in the list
    // stays valid.
    TapThrough({std::to_string(Cars()[0].paints[kBlue].coin_price).c_str(), "BUY", "PLAY"});
    ExpectRaceInBlue();
    RaceAndComeHome();

    // Read after the second race, so its earnings and distance have to survive the restart as
    // well.
    const int coins = MoneyHandler::Coins();
    const int best = Prefs::GetInt(keys::BestDistance(0));
    EXPECT_GT(best, 400);
    pilot.Restart();
    pilot.Expect("DAILY REWARD");
    TapThrough({"MAP"});
    pilot.Expect(fmt::format("Best: {}m", best));
    pilot.Expect(std::to_string(coins));
    EXPECT_EQ(*UserName::Name, "Robin");
    EXPECT_EQ(UpgradeCar::GetEngineLevel(0), 1);
    EXPECT_EQ(GameManager::GetLevelStars(0), 1);
    TapThrough({"Green Valley", "PLAY"});
    ExpectRaceInBlue();
}

}  // namespace
}  // namespace zentrail
