/*
 * Races the player against ghosts for places at the track's flags, and checks the scores, the
 * final points and the result kept on file. Each flag gives points by order of arrival, their sum
 * decides the standings, and the board then shows points by final place. One test drives against
 * uploaded runs; others use two fixed rivals and put the car at chosen flags at chosen times. The
 * last test feeds results straight to the record keeper.
 */
#include "online/modes/championship_loader.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/screens/last_man_standing_game_over.h"
#include "race/scenery/name_tag.h"
#include "race/screens/play_gui.h"
#include "race/screens/racing_controller.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;

class LastManStandingTest : public OnlineRaceTest {
protected:
    static constexpr auto kKey = "Level0_lms";
    const std::array<float, kCheckpointCount> flags = Track(0).checkpoints;

    /// Ann is at the finish after 8 s, and Bob gives up between the first two flags after 4 s.
    const LastManStandingManager& StartAgainstTwo() {
        const auto& mode = Install<LastManStandingDescriptor>();
        ChampionshipLoader::Opponents = std::vector<API::ChampionshipObject>{
            {.data = EvenRun(0, flags[0] + 50, 4, false), .user = {.data = {"Bob"}}},
            {.data = EvenRun(0, flags[3], 8), .user = {.data = {"Ann"}}}};
        EnterRace(pilot, {});
        WaitForGo();
        return mode;
    }

    static std::vector<int> Scores(const LastManStandingManager& mode) {
        std::vector<int> scores;
        for (const auto& tracker : mode.GetPlayerFinishPlaces()) scores.push_back(tracker.Points);
        return scores;
    }

    // Loads the stored data again before looking up the level, so the answer comes from what was
    // saved.
    static auto ResultOnFile() {
        LastManStandingManager::LoadLastManStandingData();
        return LastManStandingManager::GetLevelFinishData(kKey);
    }

    static std::string PointsText() { return Scenes::Find<LastManStandingGameOver>()->currentPointsText->text; }
};

TEST_F(LastManStandingTest, ADrivenRunAgainstFiveIsPlacedPaidAndUploaded) {
    // At even speeds the rivals pass each flag in the order of their times: Ed, Ann, Cy, Bob, Di.
    // The driven run has to fall between 62 s and 290 s to come fifth.
    for (const auto& [name, seconds] : {std::pair{"Ann", 54}, {"Bob", 62}, {"Cy", 58}, {"Di", 290}, {"Ed", 52}}) {
        UploadAs(name, kKey, EvenRun(0, flags[3], static_cast<float>(seconds)));
    }
    Install<LastManStandingDescriptor>();
    StartRace();
    pilot.Wait(2);
    ASSERT_EQ(Scenes::FindAll<NameTag>().size(), 5u);

    const RaceResult result = DriveRace(pilot, Driver());
    ASSERT_EQ(result.end, "finish");
    EXPECT_EQ(WaitForBoard(), (Prize{200, 20}));
    EXPECT_THAT(Standings(), ElementsAre("1. Ed = 12 pts", "2. Ann = 10 pts", "3. Cy = 8 pts", "4. Bob = 6 pts",
                                         "5. Pilot = 4 pts", "6. Di = 2 pts"));
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(ResultOnFile().value().finishPlace, 5);
    EXPECT_FLOAT_EQ(StoredRun(kKey).value().data.runtime, result.seconds);
}

TEST_F(LastManStandingTest, FlagsScoreByArrivalAndATieGoesToThePlayer) {
    const LastManStandingManager& mode = StartAgainstTwo();
    ArriveAt(flags[0], 0.2f);
    ArriveAt(flags[1], 0.4f);
    ArriveAt(flags[2], 8.5f);
    ArriveAt(flags[3], 9);
    // A flag gives 100 for first, 99 for second and 98 for third. The player gets 100 + 100 + 99 +
    // 99 = 398 and Ann 99 + 99 + 100 + 100 = 398. Bob gets 98 four times, including the flags he
    // never reaches.
    EXPECT_THAT(Scores(mode), ElementsAre(398, 398, 392));
    std::string places;
    for (const auto& label : play_GUI::Instance->lastManStanding.flagPositions) places += label->text;
    EXPECT_EQ(places, "1122");

    EXPECT_EQ(WaitForBoard(), (Prize{500, 100}));
    EXPECT_THAT(Standings(), ElementsAre("1. Pilot = 12 pts", "2. Ann = 10 pts", "3. Bob = 8 pts"));
    EXPECT_EQ(PointsText(), "Points: 12");
    EXPECT_EQ(LitStars(), 3);
}

TEST_F(LastManStandingTest, ACrashEndsLastAndTheReplayStartsAfresh) {
    const LastManStandingManager& mode = StartAgainstTwo();
    ArriveAt(flags[0], 0.2f);
    DropCarOnItsRoof(flags[0] + 5);
    // Being first at the first flag does not help: a crash puts the player below Bob, who gave up
    // as well.
    EXPECT_EQ(WaitForBoard(), Prize());
    EXPECT_EQ(Standings().back(), "3. Pilot = DNF");
    EXPECT_EQ(PointsText(), "DNF");
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(ResultOnFile());

    racing_controller::Replay();
    WaitForGo();
    for (const float flag : flags) ArriveAt(flag, 0);
    // The player is first at all four flags, 4 x 100. Anything carried over from the crashed race
    // would change the sums.
    EXPECT_THAT(Scores(mode), ElementsAre(400, 396, 392));
}

TEST_F(LastManStandingTest, TheRecordKeepsTheBestPlaceAndThenTheBestTime) {
    struct Step {
        int place;
        float seconds;
        bool finished;
        bool is_kept;
    };
    Install<LastManStandingDescriptor>();
    // The first result is kept because nothing is stored yet. A finish at 90 s then replaces the
    // unfinished 50 s, 89 s beats 90 s, and second place wins even at 200 s. Place 0 is refused.
    for (const Step& step :
         {Step{3, 50, false, true}, Step{3, 90, true, true}, Step{3, 91, true, false}, Step{3, 89, true, true},
          Step{3, 10, false, false}, Step{4, 20, true, false}, Step{0, 30, true, false}, Step{2, 200, true, true}}) {
        LastManStandingManager::SetLevelFinishData(kKey, step.place, step.seconds, step.finished);
        // No two steps share a time, so an equal run time proves that this very step was stored.
        EXPECT_EQ(LastManStandingManager::GetLevelFinishData(kKey)->runTime == step.seconds, step.is_kept)
            << step.seconds;
    }
}

}  // namespace
}  // namespace zentrail
