/*
 * Races against the clock for gold, silver and bronze limits, and checks stars, prizes, the upload
 * and the stars kept on file. The limits come either from the server's target or from a short one
 * set by the fixture, with silver 3 s and bronze 6 s above gold. The later tests break the
 * server's answer, the stored file or the write, and check that the player stays in the menus or
 * that the stars survive.
 */
#include "engine/storage/data_folder.h"
#include "online/modes/time_trial_manager.h"
#include "online/screens/time_trial_game_over.h"
#include "race/screens/play_gui.h"
#include "support/online_race_test.h"

namespace zentrail {
namespace {

class TimeTrialTest : public OnlineRaceTest {
protected:
    static constexpr auto kKey = "Level0-0";
    const float finish = Track(0).profile.SectionEnd(0);

    /// Gold, silver and bronze end at 6, 9 and 12 s.
    void StartShortTrial() {
        Install<TimeTrialDescriptor>(0).SetTargetTime(6);
        EnterRace(pilot, {});
        WaitForGo();
    }

    // Loads the file again first, so a value held only in memory does not count.
    static int StarsOnFile() {
        TimeTrialManager::LoadTimeTrialData();
        return TimeTrialManager::GetLevelStars(kKey);
    }

    static TimeTrialGameOver& board() { return *Scenes::Find<TimeTrialGameOver>(); }
};

TEST_F(TimeTrialTest, TheServersTargetIsRacedAndTheRunUploaded) {
    for (const auto* name : {"Ann", "Bob", "Cy"}) UploadAs(name, kKey, EvenRun(0, finish, 90, true, 0));
    // Asks for the target separately and later compares it exactly, so the server has to give the
    // same answer to both requests.
    const float target = Await(API::Instance->GetTimeTrial({kKey, 2, 0, 0, 0}));
    const TimeTrialManager& trial = Install<TimeTrialDescriptor>(0);
    StartRace();
    EXPECT_THAT((std::array{trial.GoldTime, trial.SilverTime, trial.BronzeTime}),
                testing::ElementsAre(target, target + 3, target + 6));
    EXPECT_TRUE(sight::Shows(GameModeManager::FormatTime(target)));

    const RaceResult result = DriveRace(pilot, Driver());
    ASSERT_EQ(result.end, "finish");
    WaitForBoard();
    EXPECT_EQ(board().currentTimeText->text, GameModeManager::FormatTime(result.seconds));
    EXPECT_FLOAT_EQ(StoredRun(kKey).value().data.runtime, result.seconds);
}

TEST_F(TimeTrialTest, TheMedalStillHeldDecidesStarsAndPrizeAndStoredStarsOnlyRise) {
    struct Case {
        float seconds;
        std::string time_to_beat;
        int stars;
        Prize prize;
        int stored;
    };
    // At 9.1 s silver has just gone, so bronze is the time to beat and gives one star. The last
    // run earns two stars and their prize, but the three already stored remain.
    for (const Case& run : {Case{9.1f, "00:12:00", 1, {200, 20}, 1}, Case{5.9f, "00:06:00", 3, {500, 50}, 3},
                            Case{8.9f, "00:09:00", 2, {350, 35}, 3}}) {
        SCOPED_TRACE(run.seconds);
        MoneyHandler::SetExperience(0);
        StartShortTrial();
        ArriveAt(finish, run.seconds);
        EXPECT_EQ(play_GUI::Instance->timeTrial.targetTimeText->text, run.time_to_beat);
        EXPECT_EQ(WaitForBoard(), run.prize);
        EXPECT_EQ(LitStars(), run.stars);
        EXPECT_EQ(board().targetTimeText->text, "00:06:00");
        EXPECT_EQ(StarsOnFile(), run.stored);
        LeaveBoard();
    }
}

TEST_F(TimeTrialTest, TheBronzeTimeEndsTheRaceWithNothingEarnedOrSent) {
    StartShortTrial();
    EXPECT_EQ(WaitForBoard(), Prize());
    EXPECT_NEAR(car().RecordingTime(), 12, 0.05);
    EXPECT_EQ(board().currentTimeText->text, "DNF");
    EXPECT_EQ(LitStars(), 0);
    // Leaves time for an upload to arrive; without the wait the check could pass before one had
    // been stored.
    pilot.Wait(3);
    EXPECT_FALSE(StoredRun(kKey));
}

TEST_F(TimeTrialTest, ACrashWithinTheGoldTimeEarnsNoStars) {
    StartShortTrial();
    DropCarOnItsRoof(40);
    // Makes sure that gold was still within reach, so the missing stars are due to the crash and
    // not to the time.
    ASSERT_LT(car().RecordingTime(), 6);
    EXPECT_EQ(WaitForBoard(), Prize());
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(StarsOnFile(), 0);
    EXPECT_THAT(DataFolder::Read("analytics-1.jsonl"), testing::ContainsRegex(R"(ttr_end_Level0-0.*"stars":"0")"));
}

TEST_F(TimeTrialTest, WithoutAUsableTargetThePlayerStaysInTheMenus) {
    Install<TimeTrialDescriptor>(0);
    // A successful status is not enough: a target of 0 or below is refused just like a 404.
    for (const HttpResponse& answer : {HttpResponse{404, R"({"error":"none"})"}, HttpResponse{200, R"({"runtime":0})"},
                                       HttpResponse{200, R"({"runtime":-4})"}}) {
        SCOPED_TRACE(answer.body);
        // Captures the answer by value, because the handler stays installed after this round of
        // the loop has ended.
        pilot.platform.fake_network = [answer](const HttpRequest&) { return answer; };
        GameManager::StartGame();
        pilot.Expect("could not be started");
        pilot.Tap("OK");
        EXPECT_EQ(Scenes::ActiveName(), "Home");
    }
}

TEST_F(TimeTrialTest, AnUnreadableRecordIsSetAside) {
    DataFolder::Write("TimeTrial.dat", std::string("rubbish"));
    EXPECT_EQ(StarsOnFile(), 0);
    EXPECT_EQ(pilot.log.TakeErrors("Time trial can not be loaded! "), 1);
    // The unreadable content is kept under another name, while the level simply counts as having
    // no stars.
    EXPECT_EQ(DataFolder::Read("TimeTrial.dat.bad"), "rubbish");
}

TEST_F(TimeTrialTest, StarsOutliveAWriteThatFails) {
    Install<TimeTrialDescriptor>(0);
    // Writes still pending have to land before the file is removed, or one could bring it back.
    DataFolder::Flush();
    std::filesystem::remove(DataFolder::Path("TimeTrial.dat"));
    // A folder with something inside takes the file's place, so the file can be neither opened for
    // writing nor moved over it.
    std::filesystem::create_directories(DataFolder::Path("TimeTrial.dat") / "in the way");
    TimeTrialManager::SetLevelStars(kKey, 2);
    TimeTrialManager::SaveTimeTrialData();
    // The failure is logged by the time the pending write has been carried out, so the log is read
    // after this.
    DataFolder::Flush();
    EXPECT_EQ(pilot.log.TakeErrors("Time trial can not be saved! "), 1);
    EXPECT_EQ(TimeTrialManager::GetLevelStars(kKey), 2);
}

}  // namespace
}  // namespace zentrail
