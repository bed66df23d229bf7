/*
 * Plays the career ladder through a pilot that taps, drags and waits, and checks both the results
 * kept per card and the movement of the strip of cards. Results go straight to the static side of
 * CareerScreen, so a ladder can be prepared before the screen is open. The strip is read through
 * RestingCard, which waits for it to stop and checks its layout. A restart between writing and
 * reading shows that a value was stored and not merely held in memory.
 */
#include "online/screens/career_screen.h"

#include "engine/storage/data_folder.h"
#include "engine/ui/scroll_view.h"
#include "race/game_manager.h"
#include "support/championship_menus.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

class CareerTest : public GameTest {
protected:
    void OpenLadder() {
        GoHome(pilot);
        menus::OpenCareer(pilot);
    }

    static void Report(const CareerScreen::CareerLevel& result) {
        const auto [card, stars, finished, time, car, paint, wheel] = result;
        CareerScreen::OnCareerLevelFinished(card, stars, finished, time, car, paint, wheel);
    }

    /// The index of the card on which the strip comes to rest, which has to be exactly in the middle.
    int RestingCard() {
        const ScrollView& strip = *CareerScreen::Instance->scroll;
        // Gives a gesture time to set the strip moving, since a strip that has not started yet
        // would pass for one that has stopped.
        pilot.Wait(0.2);
        pilot.WaitUntil([&] { return strip.velocity == Vec2() && !strip.IsGliding(); }, "the strip to stop", 4);
        pilot.Wait(0.5);
        const ChampionshipButton& card = *ChampionshipButton::Selected;
        EXPECT_NEAR(card.object().Position().x, 640, 0.01);
        for (const ChampionshipButton* other : Scenes::FindAll<ChampionshipButton>()) {
            EXPECT_FLOAT_EQ(other->object().LocalScale().x, other == &card ? 1.2f : 0.8f);
        }
        EXPECT_EQ(CareerScreen::Instance->ScrollTopLayer->Children(), std::vector{&card.object()});
        return card.careerIndex;
    }

    void Wheel(float notches) {
        Input::FeedPointer({PointerInput::Phase::Move, {640, 360}});
        Input::FeedWheel({0, notches});
        pilot.Frame();
    }
};

TEST_F(CareerTest, ACardKeepsItsBestResult) {
    struct Case {
        CareerScreen::CareerLevel first, second;
        bool is_replaced;
    };
    // A finish outranks an unfinished run, even at 99 seconds against 9; then more stars win, and
    // then the shorter time. A full tie keeps the earlier result, so the differing car of card 1
    // is not taken over. Each case has a card of its own, so that no case disturbs another.
    const Case cases[] = {
        {{0, 2, true, 65}, {0, 2, true, 64.9f, 4, 5, 6}, true},
        {{1, 2, true, 65}, {1, 2, true, 65, 4}, false},
        {{2, 2, true, 65}, {2, 1, true, 30}, false},
        {{3, 2, true, 65}, {3, 3, true, 90}, true},
        {{4, 2, true, 65}, {4, 3, false, 10}, false},
        {{5, 0, false, 9}, {5, 0, true, 99}, true},
        {{6, 0, false, 9}, {6, 0, false, 20}, false},
    };
    for (const Case& c : cases) {
        Report(c.first);
        Report(c.second);
    }
    pilot.Restart();
    for (const auto& [first, second, is_replaced] : cases) {
        EXPECT_EQ(CareerScreen::ResultOf(first.careerIndex), is_replaced ? second : first) << first.careerIndex;
    }
}

TEST_F(CareerTest, OnlyAnUnlockedCardInTheMiddleCanBeChosen) {
    Report({0, 2, true, 61.5f});
    Report({1, 1, true, 30});
    OpenLadder();
    // 61.5 seconds is 1 minute, 1 second and 50 hundredths, and the 3 is the sum of the 2 and 1
    // stars reported above.
    EXPECT_TRUE(sight::Shows("01:01:50"));
    EXPECT_TRUE(sight::Shows("3/120"));
    pilot.Tap("Card2");
    // Names count from 1 and indices from 0: Card3 has index 2, and the card before it, index 1,
    // has earned only one star.
    menus::ChooseCard(pilot, 3);
    pilot.Expect("Get at least 2 stars on the previous level to unlock!");
    EXPECT_EQ(GameManager::ActiveGameMode(), GameMode::None);

    pilot.Tap("OK");
    pilot.Press(Key::Left);
    ASSERT_EQ(RestingCard(), 1);
    pilot.Tap("Card2");
    EXPECT_TRUE(*GameManager::IsCareer);
    EXPECT_EQ(*GameModeManager::CareerIndex, 1);
}

TEST_F(CareerTest, DragsReachEveryCardAndStopAtTheEnds) {
    OpenLadder();
    for (int card = 1; card <= CareerScreen::itemCount; ++card) {
        // The frame rate changes with each card, in the order 144, 15 and 60 frames per second,
        // because the strip must come to rest on the same card at any of them.
        pilot.frame_seconds = std::array{1 / 60.0f, 1 / 144.0f, 1 / 15.0f}[card % 3];
        pilot.Drag({900, 360}, {700, 360}, 1);
        ASSERT_EQ(RestingCard(), std::min(card, CareerScreen::itemCount - 1));
    }
    pilot.Drag({100, 360}, {1200, 360}, 0.05);
    EXPECT_LT(RestingCard(), 30);
    for (int fling = 0; fling < 4; ++fling) {
        pilot.Drag({100, 360}, {1200, 360}, 0.05);
        RestingCard();
    }
    EXPECT_EQ(RestingCard(), 0);
}

TEST_F(CareerTest, TheWheelTurnsCardByCardAndThePlaceOutlastsARestart) {
    OpenLadder();
    // A negative turn moves forward and a fraction is rounded to whole cards: -0.7 goes from 3 to
    // 4, while -0.2 stays at 4. Turns past an end stop there, so 9 leads back to 0 and -60 to 39,
    // from where 12 leads to 27.
    const std::pair<float, int> turns[] = {{-1, 1}, {-2, 3}, {-0.7f, 4}, {-0.2f, 4}, {9, 0}, {-60, 39}, {12, 27}};
    for (const auto& [notches, card] : turns) {
        Wheel(notches);
        EXPECT_EQ(RestingCard(), card) << notches;
    }
    pilot.Restart();
    OpenLadder();
    EXPECT_EQ(RestingCard(), 27);
}

TEST_F(CareerTest, AnUnreadableFileIsSetAsideAndTheLadderStartsAgain) {
    DataFolder::Write("Career.dat", std::string("rubbish"));
    OpenLadder();
    EXPECT_EQ(pilot.log.TakeErrors("Career can not be loaded! "), 1);
    EXPECT_EQ(DataFolder::Read("Career.dat.bad"), "rubbish");
    EXPECT_TRUE(sight::Shows("DNF"));
    EXPECT_TRUE(sight::Shows("LOCKED"));
}

}  // namespace
}  // namespace zentrail
