/*
 * Tests the strip of cars in the garage: moving it by drag, flick and tap, buying a car, and what
 * is shown for a car that is not owned. A move has to leave the selected car, the remembered
 * index, the tile on screen and the panels in agreement, and one helper checks them together. The
 * purchase tests set level, coins and bars first and then reopen the garage at the car.
 */
#include "content/data/car_catalog.h"
#include "engine/platform/screen.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/upgrade_car.h"
#include "meta/home/home_gui.h"
#include "online/account/user_manager.h"
#include "support/garage_test.h"

namespace zentrail {
namespace {

using testing::HasSubstr;

class VehicleSelectorTest : public GarageTest {
protected:
    static int LastCar() { return static_cast<int>(Cars().size()) - 1; }

    /// By reference units, to the right.
    void DragStrip(float distance, double seconds = 0.4) {
        const Vec2 from = Screen::Size() * Vec2{0.5f, 0.62f};
        const float pixels = distance * std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
        pilot.Drag(from - Vec2{pixels / 2, 0}, from + Vec2{pixels / 2, 0}, seconds);
        pilot.Wait(0.8);
    }

    // Holds while the first car is the one owned: car 0 shows the upgrade panel, and the others
    // show UNLOCK and the locked panel.
    static void ExpectInTheMiddle(int car) {
        EXPECT_EQ(*vehicle_selector::SelectedCarIngame, car);
        EXPECT_EQ(vehicle_selector::last_show_index(), car);
        const Object& tile = garage_selector_GUI::OfHome()._item.at(car).garageCar->object();
        EXPECT_NEAR(tile.Position().x, Screen::Size().x / 2, 1);
        EXPECT_EQ(home().upgradeCarPanel->IsActive(), car == 0);
        EXPECT_EQ(sight::Shows("UNLOCK"), car != 0);
        EXPECT_EQ(vehicle_selector::Instance->locked_panel->IsActive(), car != 0);
        EXPECT_TRUE(home_GUI::Instance->NO2_container->IsActive());
    }
};

TEST_F(VehicleSelectorTest, EveryCarIsReachedByDragAndByTapOnEveryScreenShape) {
    EnterGarage();
    // At a height of 720 these widths run from 4:3 to beyond 16:9. Each round ends on car 0, where
    // the next one begins.
    for (const int width : {960, 1280, 1680}) {
        SCOPED_TRACE(width);
        pilot.Resize(width, 720);
        pilot.Wait(0.1);
        for (int car = 1; car <= LastCar(); ++car) {
            DragStrip(-700);
            ExpectInTheMiddle(car);
        }
        for (int car = LastCar() - 1; car >= 0; --car) {
            pilot.Tap(Cars()[car].display_name);
            pilot.Wait(0.8);
            ExpectInTheMiddle(car);
        }
    }
}

TEST_F(VehicleSelectorTest, ADragChoosesByItsLengthAndAFlickMovesByOne) {
    struct Case {
        const char* what;
        int from;
        float distance;
        double seconds;
        int to;
    };
    EnterGarage();
    // Speed decides for short moves: 60 units in 0.4 seconds fall back to the same car, and in 0.1
    // seconds they move on by one. A drag of 150 units in 0.1 seconds is both long and fast, and
    // has to give 5, not 6. Moves past either end stop at the last car there.
    for (const Case& c : {Case{"a slow nudge", 4, -60, 0.4, 4},
                          {"a flick left", 4, -60, 0.1, 5},
                          {"a flick right", 4, 60, 0.1, 3},
                          {"a quick drag is not also a flick", 4, -150, 0.1, 5},
                          {"one car back", 4, 700, 0.4, 3},
                          {"two cars on", 4, -1500, 0.4, 6},
                          {"two cars back", 4, 1500, 0.4, 2},
                          {"to the first car", 1, 700, 0.4, 0},
                          {"a flick off the first car", 0, -60, 0.1, 1},
                          {"a flick past the start", 0, 60, 0.1, 0},
                          {"far past the start", 0, 1700, 0.4, 0},
                          {"a flick past the end", LastCar(), -60, 0.1, LastCar()},
                          {"far past the end", LastCar(), -1850, 0.4, LastCar()}}) {
        SCOPED_TRACE(c.what);
        ReopenAt(c.from);
        DragStrip(c.distance, c.seconds);
        ExpectInTheMiddle(c.to);
    }

    // An index beyond the table opens at the last car.
    ReopenAt(99);
    ExpectInTheMiddle(LastCar());
}

TEST_F(VehicleSelectorTest, ACarSellsAtItsPriceAndNotForOneLess) {
    EnterGarage();
    for (int car = 1; car <= LastCar(); ++car) {
        const CarSpec& spec = Cars()[car];
        // Even cars that need a level above 1 are tried one level too low, which leaves bars as
        // the way to pay. The others have reached their level and are paid for in coins.
        const bool for_bars = car % 2 == 0 && spec.level_required > 1;
        for (const int shortfall : {1, 0}) {
            SCOPED_TRACE(fmt::format("car {}, {} short", car, shortfall));
            const bool is_sold = shortfall == 0;
            MoneyHandler::SetLevel(spec.level_required - (for_bars ? 1 : 0));
            MoneyHandler::SetCoins(spec.coin_price - shortfall);
            MoneyHandler::SetBars(spec.bar_price - shortfall);
            ReopenAt(car);
            const garage_selector_GUI::Item& item = garage_selector_GUI::OfHome()._item[car];
            EXPECT_EQ(item.priceTag->xpObject->IsActive(), for_bars);

            pilot.Tap("UNLOCK");
            pilot.Expect(for_bars ? fmt::format("XP Level {} or", spec.level_required) : "for coins now!");
            pilot.Tap("Buy");

            // A sale empties the one purse it is paid from. For a car bought with bars the coins
            // stay at the full coin price, and the other way round.
            EXPECT_EQ(MoneyHandler::Coins(), is_sold && !for_bars ? 0 : spec.coin_price - shortfall);
            EXPECT_EQ(MoneyHandler::Bars(), is_sold && for_bars ? 0 : spec.bar_price - shortfall);
            EXPECT_EQ(vehicle_selector::is_lock(car), !is_sold);
            EXPECT_EQ(item.lockMask->IsActive(), !is_sold);
            EXPECT_EQ(home().upgradeCarPanel->IsActive(), is_sold);
            EXPECT_EQ(vehicle_selector::Instance->locked_panel->IsActive(), !is_sold);
            EXPECT_EQ(home().IAPPanel->IsActive(), !is_sold);
        }
    }
    EXPECT_THAT(ReportedEvents(), HasSubstr("Car4_unlock"));

    pilot.Wait(1);
    UserManager::Instance->Login();
    pilot.Wait(1);
    // The first car plus those sold above make up the whole table, so the user data after a new
    // login must list as many cars.
    EXPECT_EQ(UserManager::User->value().data.cars.size(), Cars().size());
}

TEST_F(VehicleSelectorTest, ACarNotOwnedShowsItsOwnUpgradeLevelsGreyed) {
    // Stored level 6 shows as 7/20. Car 2 has no such level, so seeing 7/20 there would mean the
    // panel still showed another car's levels.
    Prefs::SetInt(UpgradeCar::LevelKey(UpgradeCar::SUSPENSION, 3), 6);
    EnterGarage();
    for (const auto& [car, is_raised] : {std::pair{3, true}, {2, false}}) {
        SCOPED_TRACE(car);
        ReopenAt(car);
        EXPECT_TRUE(sight::Shows("LOCKED"));
        EXPECT_EQ(sight::Shows("7/20"), is_raised);
        EXPECT_FALSE(sight::TapPoint("Upgrade ENGINE"));
    }
}

TEST_F(VehicleSelectorTest, AnOfferIsWithdrawnWhenTheStoreOpensByItself) {
    EnterGarage();
    ReopenAt(1);
    pilot.Tap("UNLOCK");
    pilot.Expect("NEW CAR");
    // Coming back into focus an hour later makes the daily reward open without a tap, and the car
    // offer must not stay up with it.
    pilot.SetFocus(false);
    pilot.SkipHours(1);
    pilot.SetFocus(true);
    pilot.Expect("DAILY REWARD");
    EXPECT_FALSE(sight::Shows("NEW CAR"));
}

}  // namespace
}  // namespace zentrail
