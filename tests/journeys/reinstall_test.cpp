/*
 * Buys a car, engine levels and a paint, deletes the local files and checks that the garage is
 * filled again from the server.
 */
#include "content/data/car_catalog.h"
#include "meta/customization/customization.h"
#include "meta/customization/customization_manager.h"
#include "meta/garage/upgrade_car.h"
#include "support/garage_test.h"

namespace zentrail {
namespace {

using ReinstallTest = GarageTest;

TEST_F(ReinstallTest, CarsLevelsAndPaintsComeBackFromTheServer) {
    MoneyHandler::SetCoins(1'000'000);
    // Coins alone do not suffice: the car also asks for a level.
    MoneyHandler::SetLevel(Cars()[1].level_required);
    EnterGarage();
    ReopenAt(1);
    pilot.Tap("UNLOCK");
    pilot.Tap("Buy");
    pilot.Wait(0.6);
    for (int level = 0; level < 3; ++level) pilot.Tap("Upgrade ENGINE");
    pilot.Tap("PAINT");
    CustomizationManager::Instance->ChangePreviewPaint(2);
    CustomizationManager::Instance->Buy();
    pilot.Tap("MAP");
    // Time for the purchases to reach the server before the game quits.
    pilot.Wait(1);

    pilot.Quit();
    for (const char* file : {"prefs.json", "Customizations.dat"}) {
        // Removing a missing file gives false, so this also proves that both had been written.
        ASSERT_TRUE(std::filesystem::remove(pilot.DataPath() / file));
    }

    // The second launch shows that the first has not overwritten the server's list.
    for (int launch = 0; launch < 2; ++launch) {
        pilot.Restart();
        // The car's local key is deleted at each launch, so the open lock can only come from the
        // server.
        Prefs::Delete(keys::Car(1));
        EnterGarage();
        EXPECT_FALSE(garage_selector_GUI::OfHome()._item[1].lockMask->IsActive());
        EXPECT_EQ(UpgradeCar::GetEngineLevel(1), 3);
        // Paint 0 is there without having been bought; 2 is the one bought above.
        EXPECT_THAT(Customization::GetUnlockedPaints(1), testing::ElementsAre(0, 2));
    }
}

}  // namespace
}  // namespace zentrail
