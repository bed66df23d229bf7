/*
 * Checks how a car answers to pedals, upgrades, nitro, fuel and crashes in a real race scene. A
 * test enters a race, often moves the car with PutCar to a place or height that suits it, and then
 * lets time pass through the pilot, because physics only advances with frames. The waits are
 * therefore part of each check: they stand just before or after the moment at which something must
 * change. Ends of a race are read from the log, where each must appear exactly once.
 */
#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "foundation/game_controller.h"
#include "meta/garage/vehicle_selector.h"
#include "race/car/ground_trigger_v1.h"
#include "race/modes/track_markers.h"
#include "race/scenery/name_tag.h"
#include "support/race_test.h"

namespace zentrail {
namespace {

using CarTest = RaceTest;

TEST_F(CarTest, UpgradesRunFromStockToNineteenTwentiethsWhateverIsStored) {
    // The share is the level divided by 20, after the level has been limited to 0 to 19: 10 gives
    // 0.5, while 500 counts as 19 and gives 0.95. The full maximum is thus never reached.
    for (const auto& [stored, share] : {std::pair{-4, 0.0f}, {10, 0.5f}, {19, 0.95f}, {500, 0.95f}}) {
        EnterRace(pilot, {.level = stored});
        const CarController::UpgradeData& data = car().data;
        EXPECT_FLOAT_EQ(car().maxSpeed, Lerp(data.speedMin, data.speedMax, share));
        EXPECT_FLOAT_EQ(car().airRotateMax, Lerp(data.angularSpeedMin, data.angularSpeedMax, share));
        EXPECT_FLOAT_EQ(car().object().Get<WheelJoint>().Suspension().frequency,
                        Lerp(data.suspensionMin, data.suspensionMax, share));
    }
}

TEST_F(CarTest, ASelectionWithoutATemplateGivesTheFirstCar) {
    EnterRace(pilot, {});
    const std::string first = car().object().Root().name;
    // Set after the race was entered, and the scene is then loaded directly, since a RaceSetup
    // brings a car of its own.
    vehicle_selector::SelectedCarIngame = 99;
    Scenes::Load(Scenes::ActiveName());
    pilot.Wait(0.1);
    EXPECT_EQ(car().object().Root().name, first);
}

TEST_F(CarTest, TheLastPedalDownWinsAndTheOtherTakesOverWhenItIsLetGo) {
    Enter();
    car().Brake();
    // The brake is not let go. The gas wins because it came later, and once it is released the
    // brake still held drives the car backwards.
    car().Acceleration();
    pilot.Wait(1);
    EXPECT_GT(car().body->Velocity().x, 3);
    car().ReleaseGas();
    pilot.Wait(3);
    EXPECT_LT(car().body->Velocity().x, -3);
}

TEST_F(CarTest, AGasKeyHeldWhileTheNextRaceLoadsDrivesItsCar) {
    Enter();
    Input::FeedKey(Key::Right, true);
    pilot.Wait(1);
    // The key is never pressed again, so the new car has to notice by itself that it is down.
    EnterRace(pilot, {});
    pilot.Wait(4);
    EXPECT_GT(car().body->Velocity().x, 3);
    Input::FeedKey(Key::Right, false);
}

TEST_F(CarTest, TheGasTakesALevelRoadAtTopSpeedAndTheCameraKeepsTheCarInPlace) {
    Enter();
    PutCar(-20);
    // A low limit, which the car reaches well within the five seconds.
    car().maxSpeed = 7;
    car().Acceleration();
    pilot.Wait(5);
    EXPECT_NEAR(car().speed, 7, 0.4);
    const Vec2 in_view = Camera::Main()->WorldToViewport(car().Position()).xy();
    // The car's place is 0.3 of the view's width from the left, at half its height, even at full
    // speed.
    EXPECT_LT(Distance(in_view, {0.3f, 0.5f}), 1e-3);
}

TEST_F(CarTest, PressingTheGasAgainWhileRollingDoesNotSlowTheCar) {
    Enter();
    PutCar(-30);
    car().Acceleration();
    pilot.Wait(2.2);
    car().ReleaseGas();
    pilot.Wait(0.2);
    const float rolling = car().speed;
    car().Acceleration();
    pilot.Wait(0.6);
    EXPECT_GT(car().speed, rolling - 0.2f);
}

TEST_F(CarTest, InTheAirThePedalsTurnTheCarOnlyAfterAMoment) {
    for (const bool is_gas : {true, false}) {
        Enter();
        // High enough for the car to stay in the air during all the waits below.
        PutCar(0, 40);
        pilot.Wait(0.05);
        is_gas ? car().Acceleration() : car().Brake();
        pilot.Wait(0.12);
        // A short tap must not tip the car, so 0.12 seconds after the press it has hardly begun to
        // turn.
        EXPECT_NEAR(car().body->AngularVelocity(), 0, 2);
        pilot.Wait(0.3);
        // The two pedals turn the car in opposite ways and the gas turns it harder: it must exceed
        // 60, as half of that is compared with 30, and the brake must fall below -30.
        EXPECT_GT(car().body->AngularVelocity() * (is_gas ? 0.5f : -1), 30);
    }
}

TEST_F(CarTest, ALongFlightEarnsTheSmallBonusAndThenTheBigOne) {
    Enter();
    const game_controller& app = *game_controller::Instance;
    PutCar(0, 80);
    // Checked at 0.9, 1.2 and 2.2 seconds of flight: no bonus, then the small one, then the big
    // one.
    pilot.Wait(0.9);
    EXPECT_FALSE(app.is_wing_work_level_1());
    EXPECT_EQ(ground_trigger_v1::Instance->BackWheelGroundTime(), 0);
    pilot.Wait(0.3);
    EXPECT_TRUE(app.is_wing_work_level_1());
    EXPECT_FALSE(app.is_wing_work_level_2());
    pilot.Wait(1);
    EXPECT_TRUE(app.is_wing_work_level_2());
}

TEST_F(CarTest, NitroLiftsTheCarThenShovesItAndTheFlamesGoOut) {
    Enter();
    const float standing_height = car().Position().y;
    car().NO2_boot();
    pilot.Wait(0.2);
    EXPECT_GT(car().Position().y, standing_height + 1);
    // The lift comes first, with hardly any forward speed. The shove has to follow within the next
    // 0.2 seconds.
    EXPECT_LT(car().body->Velocity().x, 1);
    pilot.Wait(0.2);
    EXPECT_GT(car().body->Velocity().x, 12);
    EXPECT_NE(Scenes::FindByName("NO2_effect(Clone)"), nullptr);
    pilot.Wait(2.5);
    EXPECT_EQ(Scenes::FindByName("NO2_effect(Clone)"), nullptr);
}

TEST_F(CarTest, AWheelThatHasSunkIsLiftedOutOfTheGround) {
    Enter();
    Rigidbody& wheel = *car().object().Get<WheelJoint>().ConnectedBody();
    PutCar(0, 10);
    pilot.Wait(0.1);
    // The wheel is a body of its own, hanging below the car's. Subtracting its distance puts its
    // centre at -0.3: if it hangs 0.5 below, the body goes to 0.2. The distance is measured in the
    // air, after a moment for the wheel to follow.
    PutCar(0, car().body->Position().y - wheel.Position().y - 0.3f);
    pilot.Frame();
    EXPECT_GT(wheel.Position().y, 0);
}

TEST_F(CarTest, LandingOnTheRoofEndsTheRaceOnceAndShedsTheWheels) {
    Enter();
    DropCarOnItsRoof(10);
    // A second reason to end the race, which must not add another end or change the one already
    // logged.
    car().FuelEmpty();
    pilot.Wait(3);
    EXPECT_EQ(car().object().Find<WheelJoint>(), nullptr);
    EXPECT_EQ(pilot.log.Count("GameManager: end game"), 1);
    EXPECT_EQ(pilot.log.Count("GameManager: player stopped (crashed)"), 1);
}

TEST_F(CarTest, AnEmptyTankStopsTheCarThoughTheGasIsHeld) {
    Enter();
    car().Acceleration();
    pilot.Wait(2);
    race().totalFuel = 0.1f;
    pilot.Wait(1.5);
    EXPECT_EQ(pilot.log.Count("GameManager: player stopped (fuel empty)"), 1);
    const float x = car().Position().x;
    pilot.Wait(1);
    EXPECT_NEAR(car().Position().x, x, 0.01);
}

TEST_F(CarTest, AFinishedCarCannotCrashAndIsReportedEvenIfItNeverComesToRest) {
    Enter({.stars = 0});
    // Without gravity the car glides on at a speed of 5 and never comes to rest, so only the time
    // limit can report it.
    Physics::SetGravity({});
    PutCar(AdventureTrackEnd::GetByID(0).Position().x, 100, {5, 0});
    pilot.WaitUntil(GameManager::RaceEnded, "the finish");
    car().CrashCar();
    EXPECT_FALSE(car().IsDead());

    // A pause is not part of the time that the car took to stop.
    Time::SetScale(0);
    // Longer than the limit of about ten seconds, so a clock that ran on during the pause would
    // show up as an early report.
    pilot.Wait(15);
    Time::SetScale(1);
    pilot.Wait(9.8);
    EXPECT_EQ(pilot.log.Count("GameManager: player stopped (win)"), 0);
    pilot.Wait(0.4);
    EXPECT_EQ(pilot.log.Count("GameManager: player stopped (win)"), 1);
}

TEST_F(CarTest, ARivalsNameFadesNearTheCarAndStaysAtTheEdgeWhenFarOff) {
    Enter();
    Object& rival = Scenes::Spawn("Rival");
    const NameTag& tag = NameTagManager::Instance->CreateNameTag(rival, "Ann", true);
    // The tag is invisible at 5 units, half faded at 11 and full at 300. The farthest gap comes
    // last, because the check after the loop needs the rival beyond the right edge.
    for (const auto& [gap, alpha] : {std::pair{5.0f, 0.0f}, {11, 0.5f}, {300, 1}}) {
        rival.SetPosition(car().Position() + Vec3(gap, 0));
        pilot.Frame();
        EXPECT_NEAR(tag.canvas->alpha, alpha, 0.01);
    }
    EXPECT_NEAR(tag.object().Position().x, NameTagManager::Instance->Area().WorldRect().max.x, 0.1);
}

}  // namespace
}  // namespace zentrail
