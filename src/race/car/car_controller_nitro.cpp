// The nitro boost, and the pulses that keep the car upright during one.

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/sound/sound_manager.h"
#include "meta/widgets/lifetimes.h"
#include "race/car/car_controller.h"
#include "race/car/car_parts.h"
#include "race/car/nitro.h"

namespace zentrail {
namespace {

constexpr float kLiftSeconds = 0.25f;
constexpr float kThrustSeconds = 2;

/// For a car of mass 10.
constexpr float kBalanceTorque = 2500;

/// A boosted car's angular drag is this less its mass.
constexpr float kBalanceDrag = 25;

/// A flame that points backwards from `parent`.
Object& LightFlame(Object& parent, float seconds) {
    Object& flame = resources_controller_v1::load_prefab_CLONE(prefabs::kNitroFlame, &parent, true);
    flame.Add<destroy_after_seconds>(seconds);
    return flame;
}

}  // namespace

void CarController::NO2_boot() { Run(Boost()); }

/// Lifts the car, then shoves it forward; balancing stays on until the flame dies.
Sequence CarController::Boost() {
    body->AddForce(Vec2::Up() * FORCE_UP * MASS_RATE());
    is_nitro_balance = true;
    Wheels().Children().back()->Get<Rigidbody>().AddForce(Vec2::Up() * nitro::kFrontWheelLift * MASS_RATE());
    for (const Object* wheel : Wheels().Children()) LightWheelFlame(*wheel);
    co_await Seconds(kLiftSeconds);

    body->AddForce(Vec2::Right() * FORCE_FORWARD * MASS_RATE());
    LightFlame(*object().FindChild(car_parts::kNitroPort), kThrustSeconds);
    SoundManager::play_scale(&SoundManager::no2, 1.5f);
    co_await Seconds(kThrustSeconds);
    is_nitro_balance = false;
}

void CarController::BalanceBoost() {
    if (!is_nitro_balance) return body->SetAngularDrag(DEFAULT_ANGULAR_DRAG);
    if (Time::Now() - time_nitro_balance <= TIME_WAIT_BALANCE) return;
    time_nitro_balance = Time::Now();

    const float angle = car_rotate_angle();
    const bool is_nose_up = angle > 45 && angle < 180;
    const bool is_nose_down = angle > 180 && angle < 330;
    if (!is_nose_up && !is_nose_down) {
        body->SetAngularDrag(kBalanceDrag - body->Mass());
        return Log::Info("STOP TURQUE");
    }
    body->SetAngularDrag(DEFAULT_ANGULAR_DRAG);
    Log::Info("{}", body->AngularVelocity());
    body->SetAngularVelocity(0);
    body->AddTorque(MASS_RATE() * (is_nose_up ? -kBalanceTorque : kBalanceTorque));
    LightWheelFlame(is_nose_up ? *Wheels().Children().front() : *Wheels().Children().back());
}

void CarController::LightWheelFlame(const Object& wheel) {
    Object& flame = LightFlame(object(), kLiftSeconds);
    flame.SetPosition(wheel.Position());
    flame.SetLocalRotation(90);
    flame.SetScale(0.75f);
}

}  // namespace zentrail
