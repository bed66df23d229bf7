/*
 * Checks where coins and fuel cans are placed, what collecting them does and how coins are used
 * again farther along the track. The formation tests call the placing functions alone, the
 * PickupsTest ones run real races, and the PickupPartsTest ones need only the engine and a few
 * spawned objects. In a race the pickups follow the car's progress, so PutCar is used to bring
 * them out as well as to collect them.
 */
#include "content/data/track_catalog.h"
#include "engine/physics/colliders.h"
#include "meta/wallet/money_handler.h"
#include "race/pickups/auto_bound_test.h"
#include "race/pickups/coin_item.h"
#include "race/pickups/coin_rotator.h"
#include "race/pickups/fuel_item.h"
#include "support/engine_test.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

using TYPE = coin_item::TYPE;

TEST(CoinFormation, PlacesEachCoin) {
    // Places are 4 apart along the road and 2.25 apart in height, starting at 1. The size of the
    // formation matters too: in LINE_2 the coin with index 2 stands at {4, 1} among four, but
    // among three it completes no pair and goes back to the first place. The second of two coins
    // in ZIG_ZAG does the same.
    const std::pair<TYPE, std::vector<Vec2>> cases[] = {
        {TYPE::LINE_VERTICAL, {{0, 1}, {0, 3.25f}, {0, 5.5f}, {0, 7.75f}}},
        {TYPE::LINE_HORIZONTAL, {{0, 1}, {4, 1}, {8, 1}, {12, 1}}},
        {TYPE::LINE_2, {{0, 1}, {0, 3.25f}, {4, 1}, {4, 3.25f}}},
        {TYPE::LINE_2, {{0, 1}, {0, 3.25f}, {0, 1}}},
        {TYPE::ZIG_ZAG, {{0, 1}, {4, 1}, {2, 3.25f}, {8, 1}, {6, 3.25f}}},
        {TYPE::ZIG_ZAG, {{0, 1}, {0, 1}}},
    };
    for (const auto& [type, places] : cases) {
        const int count = static_cast<int>(places.size());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(coin_item::PlaceInFormation(type, i, count), places[i]) << "coin " << i << " of " << count;
        }
    }
}

TEST(CoinFormation, KeepsClearOfTheFuelCans) {
    // Cans stand every 400 units. A coin drawn too close to one is moved to 5 units past it, so
    // 779 and 795 both become 805 and 402 becomes 405, while 770 and 406 are far enough away to
    // stay.
    for (const auto& [drawn, placed] : {std::pair{770.0f, 770.0f}, {779, 805}, {795, 805}, {402, 405}, {406, 406}}) {
        EXPECT_EQ(GameManager::ClearOfFuelCans(drawn), placed);
    }
}

using PickupsTest = RaceTest;

TEST_F(PickupsTest, EveryPickupOfEveryTrackSettlesOnTheRoad) {
    for (int number = 0; number < kTrackCount; ++number) {
        const TrackProfile& profile = Track(number).profile;
        EnterRace(pilot, {.track = number});
        // Brings the car close to the end, so that the pickups of the whole track are put out.
        PutCar(profile.Length() - 10);
        pilot.Wait(0.5);

        const auto height = [&](const Pickup& pickup) {
            return pickup.object().Position().y - profile.RoadHeightAt(pickup.object().Position().x);
        };
        std::vector<fuel_item*> cans = Scenes::FindAll<fuel_item>();
        // One can for every 400 units begun: a track of 900 units would have three.
        EXPECT_EQ(cans.size(), std::ceil(profile.Length() / 400));
        // The last can may lie far beyond the finish, where the ground has ended.
        cans.pop_back();
        for (const fuel_item* can : cans) EXPECT_NEAR(height(*can), 0.8, 1) << "track " << number;
        for (const coin_item* coin : Scenes::FindAll<coin_item>()) {
            EXPECT_NEAR(height(*coin), coin->distance_Y_vs_ground, 1) << "track " << number;
        }
    }
}

TEST_F(PickupsTest, ACoinPaysOnceAndIsThenUsedAgainButADeadCarCollectsNone) {
    Enter();
    const int reward = MoneyHandler::GetEffect("Coin")->coinAmount;
    const int coins_before = MoneyHandler::Coins();
    const std::vector<coin_item*> formation = Scenes::FindAll<coin_item>();
    coin_item& first = *formation.front();
    PutCar(first.object().Position().x - 6, 2.5f);
    // Waits for the next formation to be put out, so that the coins in hand are known to be only
    // the first one.
    pilot.WaitUntil([&] { return Scenes::FindAll<coin_item>().size() > formation.size(); }, "the next formation");
    car().Acceleration();
    pilot.WaitUntil([&] { return !first.IsEnabled(); }, "the first coin");
    pilot.Wait(0.1);
    // A collected coin is disabled but not destroyed, so the pointers stay valid and the disabled
    // ones can be counted.
    const auto collected = std::ranges::count(formation, false, &coin_item::IsEnabled);
    EXPECT_EQ(MoneyHandler::Coins(), coins_before + collected * reward);

    PutCar(190);
    pilot.WaitUntil([&] { return first.IsEnabled(); }, "its second use");
    // The same object is used again, and the number in its name has gone up to 2.
    EXPECT_EQ(first.object().name, "[coin_item: 2]");
    pilot.Wait(0.1);
    // The car must be dead before it is put on the coin, or it would collect it.
    car().CrashCar();
    PutCar(first.object().Position().x);
    pilot.Wait(0.5);
    EXPECT_TRUE(first.IsEnabled());
}

TEST_F(PickupsTest, TheTankDrainsWithTimeAndACanFillsItToTheBrim) {
    Enter();
    // About three seconds have passed since the race began, and the tank loses fuelVal in every
    // FuelTime seconds.
    EXPECT_NEAR(race().totalFuel, 100 - race().fuelVal * 3 / race().FuelTime(), 0.5);

    // Stops short of the can at 400 first, so that the low level is set before the car can touch
    // it.
    PutCar(390);
    pilot.Frame();
    race().totalFuel = 20;
    PutCar(400);
    pilot.WaitUntil([] { return race().totalFuel >= 100; }, "a full tank", 3);
    pilot.Wait(0.1);
    // The can gave more than was missing from 20, or exactly that, but the tank must not hold more
    // than 100.
    EXPECT_LE(race().totalFuel, 100);
}

using PickupPartsTest = EngineTest;

TEST_F(PickupPartsTest, ACoinRestsForASecondAfterEachFullTurn) {
    const auto& rotator = Scenes::Spawn("coin").Add<coin_rotator>();
    // The count reaches 6 within two seconds, stands still for the second of rest and goes on to 7
    // soon after.
    RunSeconds(2);
    EXPECT_EQ(rotator.count, 6);
    RunSeconds(1);
    EXPECT_EQ(rotator.count, 6);
    RunSeconds(0.3);
    EXPECT_EQ(rotator.count, 7);
}

TEST_F(PickupPartsTest, AnAutomaticBoundEnclosesItsActiveSiblings) {
    Object& group = Scenes::Spawn("group");
    for (const float x : {10, 20, 90}) {
        Object& item = group.AddChild("item");
        item.SetLocalPosition({x, 5});
        item.Add<CircleCollider>(1.0f);
        // The item at 90 is switched off and must not widen the bound.
        item.SetActive(x < 50);
    }
    Object& zone = group.AddChild("zone");
    zone.SetLocalPosition({3, 3});
    zone.Add<auto_bound_test>();

    // Circles of radius 1 around x 10 and 20 at height 5 reach from 9 to 21 and from 4 to 6. The
    // zone's own place at {3, 3} must neither be included nor shift the result.
    const Rect bounds = zone.Get<BoxCollider>().Bounds();
    EXPECT_LT(Distance(bounds.min, Vec2{9, 4}), 0.05f);
    EXPECT_LT(Distance(bounds.max, Vec2{21, 6}), 0.05f);
}

}  // namespace
}  // namespace zentrail
