/*
 * Climbs the start of the career offline, racing and using the menus as a player would, and then
 * checks the shipped house runs for every card. The journey adds up the prizes it is owed and
 * compares them with the wallet, before and after a restart. The house test plays nothing: it
 * reads each card's field of runs and tests whether its par run is affordable, fast enough and
 * close to the target time.
 */
#include <set>

#include "content/data/career_catalog.h"
#include "engine/ui/text.h"
#include "meta/wallet/money_handler.h"
#include "online/modes/deferred_opponent.h"
#include "online/screens/career_screen.h"
#include "pilot/par.h"
#include "standins/server/house_runs.h"
#include "support/championship_menus.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;
using testing::SizeIs;

class CareerJourneyTest : public RaceTest {
protected:
    /// Against the house, the opponents of the first cards stand beside the car and are all slower.
    void WinRace(int opponent_count) {
        pilot.WaitUntil([] { return CarController::Instance && GameManager::RaceStarted(); }, "the start");
        // Found at the start and kept for the whole race, because their times are compared again
        // after the finish.
        const auto opponents = Scenes::FindAll<DeferredOpponent>();
        EXPECT_THAT(opponents, SizeIs(opponent_count));
        for (const DeferredOpponent* opponent : opponents) {
            EXPECT_THAT(opponent->DisplayName(), testing::StartsWith("Bot "));
            EXPECT_LT((opponent->Position() - car().Position()).xy().Length(), 3);
        }
        ASSERT_EQ(DriveRace(pilot, Driver()).end, "finish");
        for (const DeferredOpponent* opponent : opponents) EXPECT_GT(opponent->RecordingTime(), car().RecordingTime());
    }

    /// Plays the card from the ladder, and gives the stars that it has earned.
    int Play(int index) {
        const CareerCard& card = CareerCards()[index];
        // Cards are counted from 0 in the catalog and from 1 in the menu, so index 0 is chosen as
        // card 1.
        menus::ChooseCard(pilot, index + 1);
        pilot.Tap("PLAY");
        WinRace(GameModeDescriptor::Load(card.mode)->OpponentCount());
        const ResultBoard& board = menus::WaitForBoard(pilot);
        const int stars = CareerScreen::ResultOf(index).stars;

        // In a time trial the stars decide the place: 3 stars pay for place 1, 2 stars for place
        // 2.
        Prize due = Prize::Named("TimeTrialPlace" + std::to_string(4 - stars));
        if (card.mode != GameMode::TimeTrial) {
            EXPECT_TRUE(sight::Shows("1. Pilot"));
            EXPECT_EQ(stars, 3);
            // Every opponent is slower, so the player is first. A championship card also pays for
            // a new record, since this player has no earlier run on it.
            due = card.mode == GameMode::LastManStanding
                      ? Prize::Named("LMSPlace1")
                      : Prize::Named("ChampionshipPlace1") + Prize::Named("ChampionshipNewRecord");
        }
        EXPECT_EQ(board.rewardCoinText->text, std::to_string(due.coins));
        least_coins += due.coins;
        menus::LeaveBoard(pilot);
        return stars;
    }

    // The sum of the prizes shown on the boards. The wallet may hold more, so it is only a lower
    // bound.
    int least_coins = 0;
};

TEST_F(CareerJourneyTest, ANewPlayerWithNoNetworkClimbsTheFirstFiveCardsAndKeepsThem) {
    pilot.platform.online = false;
    GoHome(pilot);
    menus::OpenCareer(pilot);
    std::set<GameMode> modes;
    for (int card = 0; card < 5; ++card) {
        SCOPED_TRACE(card);
        // Checked before the card is played, so that the next one can only have been unlocked by
        // this result.
        EXPECT_FALSE(CareerScreen::IsUnlocked(card + 1));
        // Fewer than two stars ends the test here, because the following rounds build on this
        // card.
        ASSERT_GE(Play(card), 2);
        modes.insert(GameManager::ActiveGameMode());
        pilot.Tap("CHAMPIONSHIP");
        pilot.Expect("/120");
    }
    // The first five cards between them use three different modes, so each way of paying in Play
    // is tried.
    EXPECT_THAT(modes, SizeIs(3));
    const int coins = MoneyHandler::Coins();
    EXPECT_GE(coins, least_coins);
    // A copy, because the game that holds the original is about to be restarted.
    const auto results = CareerScreen::Data->value().levels;

    pilot.Restart();
    GoHome(pilot);
    menus::OpenCareer(pilot);
    EXPECT_EQ(MoneyHandler::Coins(), coins);
    EXPECT_EQ(CareerScreen::Data->value().levels, results);
    EXPECT_TRUE(sight::Shows(GameModeManager::FormatTime(results.back().time)));
    // Card 6 has index 5 and was opened by the fifth result, so choosing it shows that the
    // unlocking was stored too.
    menus::ChooseCard(pilot, 6);
    EXPECT_EQ(GameManager::SelectedLevel(), 1);
}

/// The full proof, by playing every card, is `pilot career`.
TEST(HouseRunsTest, EveryCardHasAFullFieldWhoseParCarIsWithinTheBudgetAndNearTheTop) {
    const server::HouseRuns house(server::ShippedHouseRuns());
    for (const CareerCard& card : CareerCards()) {
        const std::string key = Course::Of(card).Key();
        SCOPED_TRACE(key);
        const std::vector<server::RunSummary> field = house.Field(key, 2);
        ASSERT_THAT(field, SizeIs(Ge(12)));
        // The par run comes first in the field, although it need not be the fastest.
        const server::RunSummary& par = field.front();
        EXPECT_LE(CostOf({.car = par.car, .level = par.engine}), CarBudget(card.track));

        const auto beats_par = [&](const server::RunSummary& run) { return run.finished && run.runtime < par.runtime; };
        // With at most five faster finishers, the par run is sixth or better. Runs that did not
        // finish are not counted, as their times say nothing.
        EXPECT_LE(std::ranges::count_if(field, beats_par), 5);
        EXPECT_GE(std::ranges::count(field, true, &server::RunSummary::finished), 9);
        const auto target = server::TargetTime(field, {key, 2, par.car, par.engine, par.control});
        // The lower bound is included and the upper is not: a par of 60 seconds allows targets
        // above 57 and up to 63.
        EXPECT_THAT(par.runtime - target.value(), AllOf(Ge(-3), Lt(3)));
    }
}

}  // namespace
}  // namespace zentrail
