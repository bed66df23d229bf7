/*
 * Checks what the race modes keep and show: times as text, difficulty, stars, finish markers and
 * ghosts. Values are written by playing or through the managers and then read back after a restart
 * or in the next race, as the game itself would meet them. The number of stars a race is entered
 * with decides which marker ends it. A ghost exists only after a run has set a record, so the
 * ghost tests need a finished race before they can look for one.
 */
#include "engine/graphics/sprite_renderer.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_manager.h"
#include "race/modes/adventure_manager.h"
#include "race/modes/scene_utils.h"
#include "race/modes/track_markers.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

TEST(RaceTime, ShowsMinutesSecondsAndHundredthsWithoutRounding) {
    // Digits are cut off, not rounded: 1.9999 seconds shows 99 hundredths. Hours are dropped, so
    // 3661.5 seconds, which is one hour, one minute and 1.5 seconds, shows as 01:01:50.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"}, {83.456f, "01:23:45"}, {1.9999f, "00:01:99"}, {3661.5f, "01:01:50"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameModeManager::FormatTime(seconds), text);
    // Ticks are cut to whole milliseconds in the same way, here to 1999.
    EXPECT_EQ(GameModeManager::EngineTimeToTicks(1.9999f), 1999 * TimeSpan::kTicksPerMillisecond);
}

using GameModeTest = RaceTest;

TEST_F(GameModeTest, AValueThatIsNoModeHasNoSettings) {
    EXPECT_EQ(GameModeDescriptor::Load(GameMode::None), nullptr);
    EXPECT_TRUE(pilot.log.TakeErrors("Unhandled GameMode: None"));
}

TEST_F(GameModeTest, TheDifficultyRecordOutlivesARestart) {
    GameManager::InstallAdventure();
    (*GameModeManager::Difficulty)->IncreaseDifficulty(GameModeManager::CreateTrackName(3, 1));
    GameModeManager::Save();
    pilot.Restart();
    // The mode has to be installed again after the restart, before its difficulty record can be
    // read.
    GameManager::InstallAdventure();
    EXPECT_EQ((*GameModeManager::Difficulty)->GetDifficulty("Level3-1"), "normal");
}

TEST_F(GameModeTest, AnAdventureShowsAndEndsAtTheMarkerOfTheNextStar) {
    // The marker has the index of the stars already earned, up to the last one: with all three
    // stars the race still ends at marker 2.
    for (const auto& [stars, marker] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
        EnterRace(pilot, {.stars = stars});
        for (int id = 0; id < 3; ++id) {
            EXPECT_EQ(AdventureTrackEnd::GetByID(id).object().IsActive(), id == marker) << stars << " stars";
            EXPECT_FALSE(TrackEnd::GetByID(id).object().IsActive());
        }
        // The target distance is measured from the car's place at the start, not from the origin.
        EXPECT_NEAR(car().Position().x + race().TargetDistance(), AdventureTrackEnd::GetByID(marker).Position().x, 0.1);
    }
}

TEST_F(GameModeTest, AFinishEarnsItsStarEvenIfTheCarEndsUpBehindTheMarker) {
    Enter({.stars = 1});
    const float line = AdventureTrackEnd::GetByID(1).Position().x;
    PutCar(line - 2, 2, {10, 0});
    pilot.WaitUntil(GameManager::RaceEnded, "the finish");
    // Moves the car back over the line after the finish. By distance it now has one star, but the
    // second was earned on crossing and must be kept.
    PutCar(line - 10, 2, {-5, 0});
    pilot.Wait(3);

    EXPECT_EQ(race().StarsByDistance(), 1);
    EXPECT_EQ(GameManager::GetLevelStars(0), 2);
    EXPECT_TRUE(GameManager::is_fist_time_win());
}

TEST_F(GameModeTest, ARecordRunComesBackAsAPaleGhostThatRetracesIt) {
    EnterRace(pilot, {.car = 2});
    // No record has been set yet, so the first race has no ghost.
    EXPECT_THAT(*Ghost::ghosts, testing::IsEmpty());
    car().Acceleration();
    pilot.Wait(5);
    const Vec2 after_five_seconds = car().Position().xy();
    pilot.Wait(0.5);
    // The crash ends the run half a second after the place was noted, so the recording reaches
    // beyond the moment that is compared.
    DropCarOnItsRoof(car().Position().x);
    pilot.Wait(3);
    EXPECT_EQ(GameManager::GetLevelStars(0), 2);
    ASSERT_TRUE(GhostManager::RecordExists("Level0_NewRecord_v2"));

    // At another frame rate, which must not change the replay's speed.
    pilot.frame_seconds = 1.0f / 144;
    EnterRace(pilot, {});
    pilot.Wait(4.95);
    ASSERT_EQ(Ghost::ghosts->size(), 1U);
    Ghost& ghost = *Ghost::ghosts->front();
    EXPECT_LT(Distance(ghost.Body().Position().xy(), after_five_seconds), 2);
    EXPECT_EQ(ghost.object().FindInChildren<SpriteRenderer>()->color.a, 0.5f);
    // The ghost keeps the car that set the record, although the second race was entered with the
    // default one.
    EXPECT_EQ(GhostManager::Load("Level0_NewRecord_v2")->car, 2);
}

TEST_F(GameModeTest, NoGhostIsKeptOfTheTutorialOrOfARunShortOfTheRecord) {
    // Gives the first track a record that a run of about 20 units can't beat. The tutorial gets no
    // ghost for being the tutorial.
    Prefs::SetInt(keys::BestDistance(0), 100);
    for (const int track : {0, kTutorialLevel}) {
        Enter({.track = track});
        PutCar(20);
        pilot.Wait(0.5);
        car().FuelEmpty();
        WaitForRest();
        EXPECT_FALSE(GhostManager::RecordExists(GameManager::LevelName(track) + "_NewRecord_v2"));
    }
}

}  // namespace
}  // namespace zentrail
