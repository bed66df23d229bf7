/*
 * Follows the free-coins button of the garage: it is hidden while the paint shop is open, pays
 * coins after a watched video, and goes away once ads are switched off.
 */
#include "services/ads/ad_manager.h"
#include "support/garage_test.h"

namespace zentrail {
namespace {

using GarageVideoTest = GarageTest;

TEST_F(GarageVideoTest, TheButtonShowsOnlyWhileAVideoCanPlayAndItPays) {
    EnterGarage();
    pilot.Expect("FREE COINS");
    pilot.Tap("PAINT");
    pilot.Wait(0.1);
    EXPECT_FALSE(sight::Shows("FREE COINS"));
    pilot.Tap("DONE");

    pilot.Tap("FREE COINS");
    pilot.Wait(20);
    pilot.Tap("close");
    pilot.WaitUntil([] { return MoneyHandler::Coins() > 0; }, "the video's coins");

    AdManager::SetAdsEnabled(false);
    pilot.Wait(0.1);
    EXPECT_FALSE(sight::Shows("FREE COINS"));
}

}  // namespace
}  // namespace zentrail
