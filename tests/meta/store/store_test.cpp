/*
 * Buys, watches and scrolls in the store as a player would, and compares the wallet with the
 * amounts on display. The fixture sets the bars before the visit, opens the store and picks a
 * section; scroll position 1 is the top of the list. Purchases are confirmed one window at a time,
 * so the order of taps decides when coins arrive.
 */
#include "engine/storage/data_folder.h"
#include "engine/ui/scroll_view.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/home_manager.h"
#include "meta/store/shop_side_button.h"
#include "meta/store/store_menu.h"
#include "meta/wallet/money_handler.h"
#include "pilot/profiles.h"
#include "pilot/sight.h"
#include "services/ads/admob_banner.h"
#include "standins/ads/house_ads.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class StoreTest : public GameTest {
protected:
    void OpenStore(int bars, const char* section) {
        MoneyHandler::SetBars(bars);
        GoHome(pilot);
        pilot.Tap("SHOP");
        pilot.Tap(section);
        // The list needs time to reach the chosen section before its items are tapped.
        pilot.Wait(1);
    }

    static float Position() { return StoreMenu::Instance->scrollField->VerticalPosition(); }
};

TEST_F(StoreTest, ACoinPackTakesItsBarsAtOnceAndFliesItsCoinsOnClosing) {
    OpenStore(39, "PACKS");
    pilot.Expect("320000 coins");
    pilot.Tap("Coin_0");
    // A pack costs 20 bars: 39 - 20 = 19 are shown at once, while the coins on display wait until
    // the window is closed.
    EXPECT_EQ(shop_GUI::Instance->guiBars, 19);
    EXPECT_EQ(shop_GUI::Instance->guiCoins, 0);
    pilot.Tap("OK");
    pilot.Wait(5);
    EXPECT_EQ(shop_GUI::Instance->guiCoins, 60'000);

    // 19 bars are one short of a second pack.
    pilot.Tap("Coin_0");
    pilot.Expect("NOT ENOUGH GOLD");
    // After the restart the wallet is read from storage, so the purchase was saved and the refused
    // one left no trace.
    pilot.Restart();
    EXPECT_EQ(MoneyHandler::Bars(), 19);
    EXPECT_EQ(MoneyHandler::Coins(), 60'000);
}

TEST_F(StoreTest, QueuedPacksArePaidOneByOneAndNeverOnCredit) {
    OpenStore(40, "PACKS");
    // Three packs are queued with bars for two. Each OK lets the next one through, so the balance
    // goes from 40 to 20 to 0 and the third is refused when its turn comes.
    for (int pack = 0; pack < 3; ++pack) IAPManager::Buy("Coin_0");
    for (const int bars_left : {20, 0}) {
        pilot.Wait(0.2);
        EXPECT_EQ(MoneyHandler::Bars(), bars_left);
        pilot.Tap("OK");
    }
    pilot.Expect("NOT ENOUGH GOLD");
    EXPECT_EQ(MoneyHandler::Bars(), 0);
    EXPECT_EQ(MoneyHandler::Coins(), 120'000);
    pilot.Tap("OK");
    pilot.Expect("COIN PACKS");
}

TEST_F(StoreTest, AVideoPaysOnceIfWatchedAndNothingIfCutShort) {
    OpenStore(0, "FREE");
    // The video cut short comes first, while the balance is still zero, so the total after the
    // second equals one reward.
    for (const auto& [seconds, coins] : {std::pair{2, 0}, {6, HouseAds::kVideoReward}}) {
        pilot.Tap("WATCH");
        pilot.Wait(seconds);
        pilot.Tap("close");
        pilot.Wait(2);
        EXPECT_EQ(MoneyHandler::Coins(), coins);
        EXPECT_EQ(sight::Shows("You've earned coins!"), coins > 0);
    }
}

TEST_F(StoreTest, ScrollsToTheSectionAskedForUntilTouchedAndForgetsItOnClosing) {
    GoHome(pilot);
    const auto ask_for = [](int section) { HomeManager::Instance->OpenStoreAt(section, "", ui_helper::PLACE::MAP); };
    for (const int section : {3, 2, 1}) {
        ask_for(section);
        pilot.Wait(0.15);
        // Shortly after the request the list still stands at the top; each scroll starts from
        // there, wherever the last one ended.
        EXPECT_EQ(Position(), 1);
        pilot.Wait(1);
        EXPECT_NEAR(Position(), StoreMenu::Instance->scrollPositions[section], 0.01);
        EXPECT_EQ(ShopSideButton::selected, StoreMenu::Instance->sideButtons[section]);
    }
    // Banners stay off while the store is open and return once the player leaves it.
    EXPECT_FALSE(AdmobBanner::BannersEnabled());
    EXPECT_THAT(DataFolder::Read("analytics-1.jsonl"), testing::HasSubstr("specialoffer_show"));

    ask_for(3);
    // The tap comes while the list is still moving towards section 3, and it must stay about
    // halfway instead of being pulled on.
    pilot.Wait(0.45);
    pilot.TapAt({640, 700});
    pilot.Wait(1);
    EXPECT_NEAR(Position(), 0.5, 0.1);

    pilot.Tap("MAP");
    EXPECT_TRUE(AdmobBanner::BannersEnabled());
    pilot.Tap("SHOP");
    pilot.Wait(1);
    // Opened without a section, the store starts at the top; the request that was interrupted is
    // not taken up again.
    EXPECT_EQ(Position(), 1);
}

TEST_F(StoreTest, HidesItsListUntilTheServersClockHasAnswered) {
    OpenStore(0, "PACKS");
    pilot.SetFocus(false);
    // Regaining focus makes the game ask for the time again. No frame runs before the next check,
    // so the list has to be hidden at once.
    pilot.SetFocus(true);
    EXPECT_TRUE(sight::Shows("Please wait"));
    EXPECT_FALSE(sight::Shows("COIN PACKS"));
    pilot.Expect("COIN PACKS");
}

TEST(StoreOfflineTest, SaysSoAndStillSellsCoinPacks) {
    // The test builds its own pilot because the server address has to be set from the start; names
    // under .invalid never resolve.
    Pilot pilot({.server_url = "http://zentrail.invalid"});
    pilot.platform.online = false;
    // Exactly the price of one pack, which needs no connection to be sold.
    MoneyHandler::SetBars(20);
    GoHome(pilot);
    pilot.Tap("SHOP");
    pilot.Tap("PACKS");
    pilot.Wait(1);
    EXPECT_TRUE(sight::Shows("No internet connection"));
    pilot.Tap("Coin_0");
    EXPECT_EQ(MoneyHandler::Coins(), 60'000);
}

}  // namespace
}  // namespace zentrail
