/*
 * Covers the track list on the map: buying tracks, choosing one, the fallback when a stored choice
 * cannot be used, the card of the best run, and the scroll position. The tests act by tapping a
 * card or through the game manager, then look at the wallet, the item's own state and the panel or
 * scene that opened. Prices and levels are read from the catalog or set on the item, so each case
 * sits right at its limit.
 */
#include "meta/tracks/map_data.h"

#include "content/data/track_catalog.h"
#include "engine/ui/scroll_view.h"
#include "meta/customization/customizer.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/map_button.h"
#include "meta/wallet/money_handler.h"
#include "online/ghosts/ghost_manager.h"
#include "pilot/race.h"
#include "race/game_manager.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class TrackListTest : public GameTest {
protected:
    static HomeManager& home() { return *HomeManager::Instance; }
    // The lookup is checked, so a track missing from the list throws instead of reading past the
    // end.
    static map_data_item& Item(int track) { return map_data::Instance->list_data.at(track); }
    static ScrollView& List() { return *home().mapPanel->FindInChildren<ScrollView>(); }
};

TEST_F(TrackListTest, ATrackSellsAtItsPriceAndNotForOneLess) {
    struct Case {
        const char* what;
        int track;
        bool is_level_reached;
        int shortfall;
    };
    GoHome(pilot);
    // A player who has reached the level pays in coins, one who has not pays in bars. Each failing
    // row comes before the sale of the same track, since a sold track cannot be offered again.
    for (const Case& c : {Case{"one coin short", 2, true, 1},
                          {"exact coins", 2, true, 0},
                          {"one bar short", 4, false, 1},
                          {"exact bars", 4, false, 0}}) {
        SCOPED_TRACE(c.what);
        const TrackSpec& track = Track(c.track);
        // Both balances fall short by the same amount, so the sale cannot be saved by the other
        // currency.
        const int coins = track.coin_price - c.shortfall;
        const int bars = track.bar_price - c.shortfall;
        // One level below the minimum is the nearest case that switches the offer to bars.
        MoneyHandler::SetLevel(track.min_level - (c.is_level_reached ? 0 : 1));
        MoneyHandler::SetCoins(coins);
        MoneyHandler::SetBars(bars);
        // A failed sale leaves the store open, so the map has to be brought back before the next
        // card is tapped.
        pilot.Tap("MAP");
        pilot.Tap(track.name);
        pilot.Expect(c.is_level_reached ? "Unlock now!" : "Unlock for golds now!");
        pilot.Tap("Buy");

        const bool is_sold = c.shortfall == 0;
        // Only the currency in use drops to zero, and just when the track was sold.
        EXPECT_EQ(MoneyHandler::Coins(), is_sold && c.is_level_reached ? 0 : coins);
        EXPECT_EQ(MoneyHandler::Bars(), is_sold && !c.is_level_reached ? 0 : bars);
        EXPECT_EQ(Item(c.track).button->unlockedObject->IsActive(), is_sold);
        EXPECT_EQ(home().IAPPanel->IsActive(), !is_sold);
        EXPECT_FALSE(Item(c.track).ShouldShowUnlockMessage());
    }
}

TEST_F(TrackListTest, WithoutABarPriceAnEarlyTrackIsNotForSale) {
    GoHome(pilot);
    // A bar price of zero means that there is no early sale, not that the track is free: the
    // message names the condition and offers no button to buy.
    Item(2).barPrice = 0;
    pilot.Tap("Track2");
    pilot.Expect("to unlock this map!");
    EXPECT_FALSE(sight::TapPoint("Buy"));
    pilot.Tap("OK");
    EXPECT_FALSE(Item(2).IsUnlocked());
}

TEST_F(TrackListTest, TheFreeTrackIsAcknowledgedAndThenChosenForAdventure) {
    GoHome(pilot);
    // Without this mark the track still owes its message, so the first tap only acknowledges it
    // and the second one chooses the track.
    Prefs::Delete(keys::ShownGratsLevel(0));
    // Both values are set to something other than the expected outcome, so the tap has to
    // overwrite them.
    GameManager::SetSelectedLevel(5);
    GameManager::IsCareer = true;

    pilot.Tap("Track0");
    EXPECT_TRUE(home().mapPanel->IsActive());
    pilot.Tap("Track0");
    EXPECT_TRUE(home().vehiclePanel->IsActive());
    EXPECT_EQ(GameManager::SelectedLevel(), 0);
    EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::Adventure);
    EXPECT_FALSE(GameManager::IsCareer);
}

TEST_F(TrackListTest, WithNothingChosenOnlyAnOpenTrackIsStarted) {
    Prefs::SetInt(keys::BoughtLevel(1), 1);
    // Track 1 was bought and starts as stored. Track 2 was not, and 40 and -1 name no open track,
    // so all three fall back to Level0.
    for (const auto& [stored, scene] : {std::pair{1, "Level1"}, {2, "Level0"}, {40, "Level0"}, {-1, "Level0"}}) {
        GoHome(pilot);
        GameManager::SetSelectedLevel(stored);
        GameManager::StartGame();
        pilot.Wait(0.1);
        EXPECT_EQ(Scenes::ActiveName(), scene) << stored;
        pilot.Restart();
    }
}

TEST_F(TrackListTest, ACardShowsTheOneCarThatDroveTheBestRun) {
    EnterRace(pilot, {.track = 0, .car = 3, .stars = 0});
    DriveRace(pilot, Driver());
    // The recording must exist before Home loads, as the card takes its car from the best run.
    pilot.WaitUntil([] { return GhostManager::RecordExists("Level0_NewRecord_v2"); }, "the recording");
    Scenes::Load("Home");
    pilot.Wait(1);
    // Filling the list a second time must replace the car on the card and not put another one
    // beside it.
    map_data::Instance->LoadItemInfor();
    pilot.Frame();

    const MapButton& card = *Item(0).button;
    // The next line takes the first child, so the test stops here if there is none.
    ASSERT_EQ(card.carParent->ChildCount(), 1);
    EXPECT_EQ(card.carParent->Child(0).Get<Customizer>().carIndex, 3);
    EXPECT_FALSE(sight::Shows("Best: 0m"));
}

TEST_F(TrackListTest, TheScrollPositionOutlastsARestart) {
    GoHome(pilot);
    EXPECT_FLOAT_EQ(List().VerticalPosition(), 1);
    pilot.Drag({640, 300}, {640, 400}, 2);
    // The list may glide on after the drag, so its position is read only once it has come to rest.
    pilot.Wait(3);
    const float position = List().VerticalPosition();
    // Makes sure that the list really moved; otherwise a list that opens at the top after the
    // restart would pass as well.
    EXPECT_LT(position, 0.9f);

    pilot.Restart();
    GoHome(pilot);
    EXPECT_NEAR(List().VerticalPosition(), position, 0.01f);
}

}  // namespace
}  // namespace zentrail
