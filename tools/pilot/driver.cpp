#include "pilot/driver.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "race/car/car_controller.h"
#include "race/car/ground_trigger_v1.h"
#include "race/car/nitro.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

constexpr float kSecondsPerDecision = 0.2f;

/// Degrees by which the nose may rise above the slope before the driver lifts, and before it brakes.
constexpr float kWheelie = 24;
constexpr float kDangerousWheelie = 50;

/// The share of its top speed at which a driver with no skill keeps the car.
constexpr float kTimidPace = 0.55f;

/// The body's middle is about this far above the ground when the wheels touch.
constexpr float kRideHeight = 2;

/// Degrees a second squared for a unit of air control on a kilogram of car; a driver's rough feeling for it.
constexpr float kTurnPerTorque = 20;

/// Where a flight ends.
struct Landing {
    float seconds = 0;
    float slope = 0;
};

Key KeyOf(Pedal pedal) { return pedal == Pedal::Gas ? Key::Right : Key::Left; }

float SlopeOf(const RayHit& ground) { return ground.normal.Angle() - 90; }

float SlopeUnder(Vec2 point) {
    const auto ground = Physics::Raycast(point, Vec2::Down(), 100, layers::kGroundMask);
    return ground ? SlopeOf(*ground) : 0;
}

Landing ForeseeLanding(Rigidbody& body) {
    constexpr float kStride = 0.05f;
    constexpr float kLongestFlight = 8;
    Vec2 position = body.Position();
    Vec2 velocity = body.Velocity();
    for (float seconds = 0; seconds < kLongestFlight; seconds += kStride) {
        const auto ground = Physics::Raycast(position, Vec2::Down(), kRideHeight, layers::kGroundMask);
        if (ground && seconds > 0) return {seconds, SlopeUnder(position + Vec2::Up() * kRideHeight)};
        velocity += Physics::Gravity() * kStride;
        position += velocity * kStride;
    }
    return {kLongestFlight, 0};
}

/// The car's angle after `seconds` in the air, if `pedal` is held until the next decision and then let go.
float AngleAfter(const CarController& car, Pedal pedal, float seconds) {
    const float strength = kTurnPerTorque * car.airRotateForce / car.body->Mass();
    const float push = pedal == Pedal::Gas ? 2 * strength : pedal == Pedal::Brake ? -strength : 0;
    float angle = car.body->Rotation();
    float spin = car.body->AngularVelocity();
    for (float time = 0; time < seconds; time += Time::kStep) {
        const bool has_control = ground_trigger_v1::Instance->HangTime() + time >= CarController::minControlFlyTime;
        if (has_control && time < kSecondsPerDecision) spin += push * Time::kStep;
        spin = std::clamp(spin / (1 + car.body->AngularDrag() * Time::kStep), -car.airRotateMax, car.airRotateMax);
        angle += spin * Time::kStep;
    }
    return angle;
}

Pedal DecideInAir(const CarController& car) {
    const Landing landing = ForeseeLanding(*car.body);
    const auto misfit = [&](Pedal pedal) {
        // Landing on the gas keeps the speed up, which is worth a few degrees.
        const float bonus = pedal == Pedal::Gas ? 8 : pedal == Pedal::Brake ? -8 : 0;
        return std::abs(DeltaAngle(landing.slope, AngleAfter(car, pedal, landing.seconds))) - bonus;
    };
    return std::ranges::min(std::array{Pedal::Gas, Pedal::None, Pedal::Brake}, {}, misfit);
}

/// In the tutorial's slow motion a single step turns the car far, so it is only nudged towards level.
Pedal DecideInLesson(const CarController& car) {
    const float tilt = DeltaAngle(0, car.car_rotate_angle());
    const bool is_turning_back = car.body->AngularVelocity() * (tilt > 0 ? -1 : 1) > 100;
    if (is_turning_back || std::abs(tilt) < 10) return Pedal::None;
    return tilt > 0 ? Pedal::Brake : Pedal::Gas;
}

}  // namespace

DriveStyle ParseDriveStyle(std::string_view name) {
    if (name == "gas") return DriveStyle::Gas;
    if (name == "careful") return DriveStyle::Careful;
    throw Error("unknown driving style \"{}\"", name);
}

void Driver::Steer() {
    if (!CarController::Instance || !GameManager::RaceStarted()) return;
    if (watch) watch();
    if (fires_nitro && Time::Now() >= next_nitro_ && !GameManager::RaceEnded()) {
        CarController::Instance->NO2_boot();
        next_nitro_ = Time::Now() + nitro::kCooldown;
    }
    if (Time::RealNow() < next_decision_) return;
    next_decision_ = Time::RealNow() + kSecondsPerDecision - Time::kStep / 2;
    Hold(Decide(*CarController::Instance));
}

Pedal Driver::Decide(const CarController& car) const {
    if (style_ == DriveStyle::Gas) return Pedal::Gas;
    if (car.IsGrounded()) return DecideOnGround(car);
    return Time::Scale() < 1 ? DecideInLesson(car) : DecideInAir(car);
}

Pedal Driver::DecideOnGround(const CarController& car) const {
    if (ground_trigger_v1::Instance->FrontWheelFlying()) {
        const float next_angle = car.body->Rotation() + car.body->AngularVelocity() * kSecondsPerDecision;
        const float nose_up = DeltaAngle(SlopeUnder(car.body->Position()), next_angle);
        if (nose_up > kDangerousWheelie) return Pedal::Brake;
        if (nose_up > kWheelie) return Pedal::None;
    }
    if (speed_limit && car.body->Velocity().x > speed_limit(car.Position().x, car.RecordingTime())) return Pedal::None;
    const bool is_too_fast = skill_ < 1 && car.body->Velocity().x > car.maxSpeed * Lerp(kTimidPace, 1.1f, skill_);
    return is_too_fast ? Pedal::None : Pedal::Gas;
}

void Driver::Hold(Pedal pedal) {
    if (pedal == held_) return;
    if (held_ != Pedal::None) Input::FeedKey(KeyOf(held_), false);
    if (pedal != Pedal::None) Input::FeedKey(KeyOf(pedal), true);
    held_ = pedal;
}

}  // namespace zentrail
