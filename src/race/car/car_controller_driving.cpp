// What the pedals do to the car in a physics step.

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/platform/input.h"
#include "race/car/car_controller.h"
#include "race/car/ground_trigger_v1.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

/// A pedal or stick counts as held from here on.
constexpr float kDeadZone = 0.1f;

/// The share of the way to its top speed that a motor covers in a second.
constexpr float kMotorResponse = 1.4f;

/// A motor takes hold of its wheel at this share of the wheel's speed.
constexpr float kCaughtUp = 0.97f;

/// The pull runs along the ground and presses the car a little into it.
constexpr float kPullAngle = 92;
constexpr float kGroundRayLength = 30;

/// The wheels throw up dust below this speed.
constexpr float kDustSpeed = 4.3f;

/// Takes the place of the car's own air control in slow motion.
constexpr float kSlowMotionTorque = 1500;

float Stick() { return Input::Axis("Horizontal"); }

}  // namespace

void CarController::Acceleration() {
    gasPressed = true;
    HoriTemp = 1;
}

void CarController::Brake() {
    brakePressed = true;
    HoriTemp = -1;
}

void CarController::ReleaseGas() {
    gasPressed = false;
    HoriTemp = brakePressed ? -1 : 0;
}

void CarController::ReleaseBrake() {
    brakePressed = false;
    HoriTemp = gasPressed ? 1 : 0;
}

float CarController::RPM_percent() {
    if (motorPower != 0) last_RPM = std::abs(motorBack.speed) / motorPower;
    return last_RPM;
}

bool CarController::AutoBalanceAllowed() const {
    return (tracker_->IsSetUp() && !tracker_->BackWheelFlying()) || !tracker_->FrontWheelFlying();
}

void CarController::OnPhysicsStep() {
    if (isDead || !GameManager::RaceStarted() || GameManager::RaceEnded()) return;
    const int throttle = Throttle();
    if (isGrounded) {
        DriveOnGround(throttle);
    } else {
        Fly(throttle);
    }
    if (AutoBalanceAllowed()) RotateBalance();
    UpdateEnginePitch();
    if (!isMobile) HoriTemp = Stick();
    UpdateDustAndSmoke(throttle);
    LimitSpin();
}

int CarController::Throttle() const {
    if (Stick() > 0 || HoriTemp > 0) return 1;
    return Stick() < 0 || HoriTemp < 0 ? -1 : 0;
}

void CarController::DriveOnGround(int throttle) {
    motorBack.speed = throttle != 0 ? Lerp(motorBack.speed, -throttle * motorPower, Time::kStep * kMotorResponse) : 0;
    motorFront.speed = motorBack.speed;

    const bool is_at_top_speed = throttle != 0 && speed * throttle >= maxSpeed;
    const bool has_power = controlsEnabled && !is_at_top_speed;
    const bool is_pedal_held = std::abs(HoriTemp) >= kDeadZone || std::abs(Stick()) >= kDeadZone;
    RunMotors(has_power && is_pedal_held && enginePower != 0);
    if (has_power) Pull(throttle);

    if (tracker_->Flying()) body->AddForce(Vec2::Down() * downForce);
    if (std::abs(HoriTemp) < kDeadZone) Resist(brakeForce);
}

void CarController::RunMotors(bool driven) {
    const auto run = [&](WheelJoint& joint, JointMotor motor, float ground_time) {
        joint.SetMotor(motor);
        joint.UseMotor(driven && ground_time >= torqueDelay && !IsOverrun(joint));
    };
    if (motorWheel) run(*motorWheel, motorBack, tracker_->BackWheelGroundTime());
    if (motorWheel2) run(*motorWheel2, motorFront, tracker_->FrontWheelGroundTime());
}

// A motor spools up from rest at every press, and would brake a rolling car until it had caught up with the wheel.
bool CarController::IsOverrun(const WheelJoint& joint) const {
    const auto sign = static_cast<float>(-Throttle());
    const float asked = joint.Motor().speed * sign;
    const float turning = (joint.ConnectedBody()->AngularVelocity() - body->AngularVelocity()) * sign;
    return turning > 0 && asked < std::min(turning, motorPower) * kCaughtUp;
}

void CarController::Pull(int throttle) {
    if (throttle == 0) return;
    if (const auto ground = Physics::Raycast(Position().xy(), Vec2::Down(), kGroundRayLength, raycastMask)) {
        body->AddRelativeForce(ground->normal.Rotated(-throttle * kPullAngle) * pullPower);
    }
    if (HoriTemp >= kDeadZone || Stick() >= kDeadZone) body->AddTorque(liftPower);
    if (HoriTemp <= -kDeadZone || Stick() <= -kDeadZone) body->AddTorque(-liftPower);
}

void CarController::Fly(int throttle) {
    Resist(brakeForce);
    const bool canRotate = tracker_->IsSetUp() && tracker_->HangTime() >= minControlFlyTime;
    if (canRotate) Rotate(throttle);
}

// Dividing by the time scale keeps the car answering the pedals in slow motion.
void CarController::Rotate(int throttle) {
    const float scale = Time::Scale();
    if (scale <= 0.005f) return;
    const float torque = scale > 0.95f ? airRotateForce : kSlowMotionTorque / scale;
    if (throttle > 0) body->AddTorque(airRotateForce / scale + torque);
    if (throttle < 0) body->AddTorque(-torque);
}

void CarController::RotateBalance() {
    if (!tracker_->IsSetUp() || tracker_->Flying()) return;
    if (tracker_->FrontWheelFlying()) body->AddTorque(-balanceRotateForce);
    if (tracker_->BackWheelFlying()) body->AddTorque(balanceRotateForce);
}

void CarController::Resist(float force) { body->AddForce(-body->Velocity().Normalized() * force); }

void CarController::LimitSpin() {
    const float limit = std::abs(airRotateMax) * (Time::Scale() > 0.99f ? 1 : 3);
    body->SetAngularVelocity(std::clamp(body->AngularVelocity(), -limit, limit));
}

void CarController::UpdateEnginePitch() {
    gasPitch = MoveTowards(gasPitch, gasPressed || brakePressed ? 1 : 0, decelerationSpeed * Time::kStep);
    EngineSoundS->pitch = Lerp(minP, maxP, gasPitch);
}

void CarController::UpdateDustAndSmoke(int throttle) {
    wheelParticle->emitting = throttle > 0 && isGrounded && speed < kDustSpeed;
    if (wheelParticle->emitting) wheelParticle->object().SetPosition(particlePosition->Position());
    if (useSmoke && smoke) smoke->emitting = throttle > 0 && speed < smokeTargetSpeed;
}

}  // namespace zentrail
