/*
 * Tests the upgrade panel: prices, the top level, the badge that recommends an upgrade, and the
 * upload to the server. Levels are stored from 0 to 19 and shown as 1/20 to 20/20. The tests set
 * levels and coins directly and then reopen the garage at a car, so that the panel shows the new
 * values before a button is tapped.
 */
#include "meta/garage/upgrade_car.h"

#include "engine/ui/text.h"
#include "meta/widgets/badge_sign.h"
#include "support/garage_test.h"

namespace zentrail {
namespace {

class UpgradeCarTest : public GarageTest {
protected:
    static UpgradeCar& panel() { return *UpgradeCar::Instance(); }

    /// The categories whose buttons show a badge.
    static std::vector<int> Badged() {
        std::vector<int> categories;
        // A button counts as badged as soon as a badge_sign_UI exists below it, so the list
        // follows the order of kCategories.
        for (const int category : UpgradeCar::kCategories)
            if (panel().upgrade_btn[category]->FindInChildren<badge_sign_UI>()) categories.push_back(category);
        return categories;
    }
};

TEST_F(UpgradeCarTest, ALevelSellsAtItsPriceAndNotForOneLess) {
    struct Case {
        const char* button;
        const char* key;
        int level;
        const char* event;
    };
    Prefs::SetInt(keys::Car(2), 1);
    EnterGarage();
    for (const Case& c : {Case{"Upgrade ENGINE", "Engine2", 0, "car2_engine_up"},
                          {"Upgrade WHEELS", "Wheel2", 4, "car2_wheels_up"},
                          {"Upgrade SUSPENSION", "Suspension2", 11, "car2_suspension_up"},
                          {"Upgrade CONTROL", "Control2", 18, "car2_control_up"}}) {
        Prefs::SetInt(c.key, c.level);
        // The price is filed under the level being bought: from level 11 the next one costs
        // upgradePrices[12].
        const int price = panel().upgradePrices.at(c.level + 1);
        // The short attempt comes first because it leaves the level alone, so the full one starts
        // from the same level and price.
        for (const int shortfall : {1, 0}) {
            SCOPED_TRACE(fmt::format("{}, {} short", c.key, shortfall));
            const bool is_sold = shortfall == 0;
            MoneyHandler::SetCoins(price - shortfall);
            ReopenAt(2);
            pilot.Tap(c.button);

            EXPECT_EQ(MoneyHandler::Coins(), is_sold ? 0 : price - 1);
            EXPECT_EQ(Prefs::GetInt(c.key), c.level + (is_sold ? 1 : 0));
            EXPECT_EQ(home().IAPPanel->IsActive(), !is_sold);
            // After a sale the stored level is one higher and the display adds one more: stored
            // level 4 becomes 5 and shows as 6/20.
            EXPECT_EQ(sight::Shows(fmt::format("{}/20", c.level + 2)), is_sold);
            EXPECT_EQ(ReportedEvents().find(c.event) != std::string::npos, is_sold);
        }
    }
    // The engine went from 0 to 1 in the first case, so its next price is the one for level 2.
    EXPECT_EQ(panel().price_txt_1->text, std::to_string(panel().upgradePrices[2]));
    EXPECT_EQ(UpgradeCar::GetEngineLevel(0), 0);
}

TEST_F(UpgradeCarTest, TheTopLevelIsCompletedAndTakesNoCoins) {
    // A stored level above the top is brought down to 19 and written back when the garage opens.
    Prefs::SetInt(keys::EngineLevel(0), 25);
    Prefs::SetInt(keys::kCoins, 1000000);
    EnterGarage();
    EXPECT_EQ(Prefs::GetInt(keys::EngineLevel(0)), 19);
    EXPECT_TRUE(sight::Shows("20/20"));
    EXPECT_TRUE(sight::Shows("Completed"));
    EXPECT_FALSE(sight::TapPoint("Upgrade ENGINE"));

    // Calls the panel directly, since the button can no longer be tapped, to show that the
    // purchase itself also refuses at the top level.
    panel().choose_and_upgrade(UpgradeCar::ENGINE);
    EXPECT_EQ(MoneyHandler::Coins(), 1000000);
    EXPECT_FALSE(home().IAPPanel->IsActive());
}

TEST_F(UpgradeCarTest, TheBadgeKeepsTheCarBalanced) {
    using enum UpgradeCar::Category;
    struct Case {
        // Indexed by category, in the order engine, wheels, suspension, control.
        std::array<int, 4> levels;
        int coins;
        std::vector<int> badged;
    };
    constexpr int kRich = 1000000;
    Prefs::SetInt(keys::kFirstPlay, 1);
    EnterGarage();
    // With {9, 8, 9, 0} the badge goes to the wheels although control is lower still. Money
    // matters too: at {5, 5, 5, 0} with just the price of a first upgrade, control gets it, and
    // with one coin less there is no badge.
    for (const Case& c : {Case{{8, 0, 0, 0}, kRich, {ENGINE}},
                          {{9, 8, 9, 0}, kRich, {WHEEL}},
                          {{9, 9, 8, 0}, kRich, {SUSPENSION}},
                          {{9, 9, 9, 0}, kRich, {ENGINE}},
                          {{19, 19, 19, 18}, kRich, {Control}},
                          {{5, 5, 5, 0}, panel().GetPrice(0), {Control}},
                          {{0, 0, 0, 0}, panel().GetPrice(0) - 1, {}},
                          {{19, 19, 19, 19}, kRich, {}}}) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        for (const auto category : UpgradeCar::kCategories) UpgradeCar::SetCurrentLevel(category, c.levels[category]);
        MoneyHandler::SetCoins(c.coins);
        ReopenAt(0);
        EXPECT_EQ(Badged(), c.badged);
    }
}

TEST_F(UpgradeCarTest, TheServerHearsOnceOfAVisitWithUpgrades) {
    const auto uploads = [this] { return pilot.log.Count("UpdateUser successful"); };
    Prefs::SetInt(keys::kCoins, 1000000);
    EnterGarage();
    // The login uploads as well, so later counts are measured from here.
    const int at_login = uploads();
    ReopenAt(0);
    pilot.Tap("Upgrade ENGINE");
    pilot.Tap("Upgrade WHEELS");
    pilot.Wait(0.5);
    EXPECT_EQ(uploads(), at_login);

    // Reopening ends the visit and sends both upgrades in one upload. The second reopening follows
    // a visit without upgrades and adds none.
    ReopenAt(0);
    ReopenAt(0);
    EXPECT_EQ(uploads(), at_login + 1);
}

}  // namespace
}  // namespace zentrail
