/*
 * Runs short simulations to check bodies, joints, triggers and rays. Tests place objects through
 * the fixture's helpers, let frames pass and compare the outcome with simple mechanics; 60 frames
 * are one second. Gravity acts unless a test switches it off.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

// Contacts is a balance that returns to 0 when all touching ends, while entries only grows.
struct TouchCounter : Component {
    int contacts = 0;
    int entries = 0;

    void OnContactBegin(Collider&) override { ++contacts; }
    void OnContactEnd(Collider&) override { --contacts; }
    void OnTriggerEnter(Collider&) override { ++entries; }
};

class PhysicsTest : public EngineTest {
protected:
    static Object& Place(Vec2 position) {
        Object& object = Scenes::Spawn("Thing");
        object.SetPosition(position);
        return object;
    }

    static Rigidbody& Ball(Vec2 position, float mass = 2) {
        Object& ball = Place(position);
        ball.Add<Rigidbody>(mass);
        ball.Add<CircleCollider>(1).SetMaterial({.friction = 1});
        return ball.Get<Rigidbody>();
    }

    /// Level at y = 0, with a join every metre.
    static void LayGround() {
        std::vector<Vec2> points;
        for (float x = -50; x <= 200; ++x) points.push_back({x, 0});
        Place({}).Add<ChainCollider>(points);
    }

    /// Returns the joint of the back wheel.
    static WheelJoint& Cart() {
        // Both joints sit on the chassis and connect to a wheel. So the returned joint's object is
        // the chassis, and its connected body is the back wheel.
        Object& chassis = Place({0, 2.5f});
        chassis.Add<Rigidbody>(10);
        chassis.Add<BoxCollider>(Vec2{4, 0.5f});
        chassis.Add<WheelJoint>(Ball({1.5f, 1}));
        return chassis.Add<WheelJoint>(Ball({-1.5f, 1}));
    }
};

TEST_F(PhysicsTest, AForceLastsOneStep) {
    Physics::SetGravity({});
    Rigidbody& ball = Ball({});
    ball.AddForce({120, 0});
    RunFrames(10);
    // A force of 120 on a mass of 2 accelerates by 60 for a single step; the speed must not have
    // grown in the frames since.
    EXPECT_NEAR(ball.Velocity().x, 120 / 2 * Time::kStep, 1e-4);
}

TEST_F(PhysicsTest, SpinIsInDegreesAndNegativeDragDoesNotSpeedItUp) {
    Physics::SetGravity({});
    Rigidbody& ball = Ball({});
    ball.SetAngularDrag(-5);
    ball.SetAngularVelocity(90);
    RunFrames(60);
    // 90 degrees a second for one second; a drag of -5 taken as it stands would have turned the
    // ball further.
    EXPECT_NEAR(ball.Rotation(), 90, 0.1);
}

TEST_F(PhysicsTest, SlowMotionMovesAnObjectEvenlyBetweenSteps) {
    Physics::SetGravity({});
    Rigidbody& ball = Ball({});
    ball.SetVelocity({12, 0});
    RunFrames(2);
    Time::SetScale(0.05f);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = ball.object().Position().x;
        RunFrames(1);
        // Each frame must cover 12 × 0.05 / 60 = 0.01 metres. Showing only the positions of whole
        // steps would give frames without movement and then a jump.
        ASSERT_NEAR(ball.object().Position().x - before, 12 * 0.05f / 60, 1e-4) << "frame " << frame;
    }
}

TEST_F(PhysicsTest, ANegativeMotorSpeedDrivesRightWithoutCatchingOnJoins) {
    LayGround();
    WheelJoint& drive = Cart();
    // Ten radians a second, given in degrees. Negative is clockwise, which rolls a wheel of radius
    // 1 to the right at 10 metres a second.
    drive.SetMotor({.speed = -Degrees(10), .max_torque = 30});
    drive.UseMotor(true);
    RunFrames(8 * 60);

    const Rigidbody& chassis = drive.object().Get<Rigidbody>();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_NEAR(chassis.Velocity().x, 10, 0.05);
        // Catching on a join of the ground would show as a kick upwards.
        ASSERT_NEAR(chassis.Velocity().y, 0, 0.05);
    }
}

TEST_F(PhysicsTest, ConstraintsHoldABodyAndKeepItsContacts) {
    LayGround();
    Rigidbody& ball = Ball({0, 3});
    const auto& counter = ball.object().Add<TouchCounter>();
    ball.SetVelocity({5, 0});
    ball.SetConstraints(Constraint::FreezePositionX);
    RunFrames(90);
    EXPECT_NEAR(ball.Position().x, 0, 0.01);
    // The ball has dropped from 3 metres and rests at its own radius, so only x was held.
    EXPECT_NEAR(ball.Position().y, 1, 0.05);

    ball.SetConstraints(Constraint::FreezeAll);
    ball.AddForce({500, 5000});
    RunFrames(10);
    EXPECT_NEAR(ball.Position().y, 1, 0.05);
    // Freezing must not end the contact with the ground, or the count would be wrong while the
    // ball still lies there.
    EXPECT_GT(counter.contacts, 0);

    ball.SetConstraints(Constraint::None);
    ball.SetVelocity({5, 8});
    RunFrames(20);
    EXPECT_GT(ball.Position().x, 1);
    // In the air again, every contact that began has also been reported as ended.
    EXPECT_EQ(counter.contacts, 0);
}

TEST_F(PhysicsTest, ATriggerReportsOnlyTheLayersThatItMeetsAndStopsNothing) {
    // The zone is on layer 0, so a body on layer 5 falls through it unreported.
    Physics::SetLayersMeet(0, 5, false);
    Object& zone = Place({0, -5});
    zone.Add<BoxCollider>(Vec2{20, 1}).SetTrigger(true);
    const auto& counter = zone.Add<TouchCounter>();
    Rigidbody& seen = Ball({-3, 0});
    Object& unseen = Place({3, 0});
    unseen.layer = 5;
    unseen.Add<Rigidbody>();
    unseen.Add<CircleCollider>(1);

    RunFrames(120);
    EXPECT_EQ(counter.entries, 1);
    EXPECT_EQ(counter.contacts, 0);
    // The zone at -5 did not hold the ball up.
    EXPECT_LT(seen.Position().y, -10);
}

TEST_F(PhysicsTest, RaysSkipTriggersAndMaskedLayersAndTellAMissFromBeingUnderground) {
    LayGround();
    Place({0, 6}).Add<CircleCollider>(1).SetTrigger(true);
    Object& crate = Place({0, 3});
    crate.layer = 2;
    crate.Add<BoxCollider>(Vec2{2, 2});

    // The trigger at 6 is passed over, and the crate's top at 4 is 6 metres below the start.
    EXPECT_NEAR(Physics::Raycast({0, 10}, Vec2::Down(), 100)->distance, 6, 1e-3);
    // The mask leaves out the crate's layer, so the ray goes on to the ground.
    const auto ground = Physics::Raycast({0.5f, 10}, Vec2::Down(), 100, MaskOf(0));
    EXPECT_NEAR(ground->distance, 10, 1e-3);
    EXPECT_EQ(ground->normal, Vec2::Up());
    // A start below the ground is a hit at distance 0, not a miss. Beyond the end of the ground at
    // x = 200 there is nothing to be under, so the last ray misses.
    EXPECT_EQ(Physics::Raycast({0, -0.2f}, Vec2::Down(), 100)->distance, 0);
    EXPECT_FALSE(Physics::Raycast({20, 10}, Vec2::Down(), 5));
    EXPECT_FALSE(Physics::Raycast({300, -1}, Vec2::Down(), 100));
}

TEST_F(PhysicsTest, AJointOutlivesTheBodyAtItsOtherEnd) {
    LayGround();
    WheelJoint& drive = Cart();
    drive.ConnectedBody()->object().Destroy();
    RunFrames(1);
    // Switching the motor on must do no harm although the joint has lost its wheel.
    drive.UseMotor(true);
    RunFrames(120);
    // The left end sinks without its wheel, which turns the chassis counter-clockwise, a positive
    // angle.
    EXPECT_GT(DeltaAngle(0, drive.object().Rotation()), 5) << "the tail has dropped to the ground";
}

}  // namespace
}  // namespace zentrail
