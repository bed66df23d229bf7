/*
 * Checks the tutorial track's lessons, which slow time down until the player has levelled a car in
 * the air. A helper brings the car into such a lesson, and the tests then end it by levelling, a
 * pause, a crash or a new scene and watch the time scale. Waits are not slowed with the game, so
 * they measure the lesson in real seconds.
 */
#include "content/data/track_catalog.h"
#include "race/modes/scene_utils.h"
#include "race/modes/tutorial_level_controller.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

constexpr float kSlow = TutorialLevelController::slowedTimeScale;

class TutorialLevelTest : public RaceTest {
protected:
    static TutorialLevelController& tutor() { return *Scenes::Find<TutorialLevelController>(); }

    void StartLessonWithTheNoseUp() {
        Enter({.track = kTutorialLevel});
        PutCar(0, 60);
        TiltCar(45);
        pilot.WaitUntil([] { return tutor().isShowingHangTutorial; }, "the lesson");
        pilot.Wait(1);
        // A failed ASSERT leaves only this helper, which is why it returns void, and the calling
        // test still goes on.
        ASSERT_EQ(Time::Scale(), kSlow);
    }
};

TEST_F(TutorialLevelTest, SlowMotionLastsUntilThePlayerHasLevelledTheCar) {
    StartLessonWithTheNoseUp();
    EXPECT_TRUE(tutor().rotateIndicator->IsActive());
    // Braking in the air turns the nose down, which is what the lesson asks for.
    car().Brake();
    pilot.WaitUntil([] { return !tutor().rotateIndicator->IsActive(); }, "a level car", 5);
    car().ReleaseBrake();

    pilot.Wait(0.7);
    // Time speeds up gradually: 0.7 seconds after levelling it is about halfway, and by 1.3
    // seconds it is exactly 1.
    EXPECT_NEAR(Time::Scale(), 0.55, 0.1);
    EXPECT_NEAR(car().body->AngularVelocity(), -5, 1);
    pilot.Wait(0.6);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialLevelTest, ALessonStandsStillInAPauseAndGoesOnSlowlyAfterIt) {
    StartLessonWithTheNoseUp();
    // A scale of 0 is how a pause looks to the lesson. It must not write its own scale over it,
    // yet has to take over again one frame after the pause sets 1.
    Time::SetScale(0);
    pilot.Wait(3);
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
    pilot.Frame();
    EXPECT_EQ(Time::Scale(), kSlow);
}

TEST_F(TutorialLevelTest, ALessonEndsWithTheRaceAndWithTheScene) {
    StartLessonWithTheNoseUp();
    car().CrashCar();
    pilot.Wait(0.1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(tutor().rotateIndicator->IsActive());

    StartLessonWithTheNoseUp();
    // Entering another race in mid-lesson must not carry the slow motion into the new scene.
    EnterRace(pilot, {});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialLevelTest, NoLessonStartsOnceTheCarHasPassedTheirEnd) {
    Enter({.track = kTutorialLevel});
    // The car is as high as in the helper, but already at the point where lessons end.
    PutCar(*Track(kTutorialLevel).lessons_end, 60);
    pilot.Wait(1.5);
    EXPECT_FALSE(tutor().isShowingHangTutorial);
}

TEST_F(TutorialLevelTest, EachOfTheTracksJumpsStartsALessonForAStockCarOnFullGas) {
    EnterRace(pilot, {.track = kTutorialLevel, .stars = 0});
    EXPECT_EQ(DriveRace(pilot, Driver(DriveStyle::Gas)).end, "finish");
    // Each lesson logs this line as it starts, so the count shows how many took place.
    EXPECT_GE(pilot.log.Count("START ANGULAR VELOCITY"), 2);
}

}  // namespace
}  // namespace zentrail
