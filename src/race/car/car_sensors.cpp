/*
 * Turns physics contacts on a car's parts into a wheel's contact count, a lift out of the ground
 * or a crash, and scales a body's mass at the start.
 */
#include "race/car/car_sensors.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utilities/helper.h"
#include "race/car/car_controller.h"
#include "race/layers.h"

namespace zentrail {
namespace {

constexpr float kRayLength = 1000;
constexpr Vec2 kRescueLift{0, 0.7f};

}  // namespace

void GroundCheck::OnContactBegin(Collider& /*other*/) { ++collisions; }
// The floor of 0 keeps an unmatched end from leaving -1, where the next touch would still read as
// none.
void GroundCheck::OnContactEnd(Collider& /*other*/) { collisions = std::max(collisions - 1, 0); }

void wheel_under_ground_detect::OnTriggerEnter(Collider& other) {
    if (is_fist_time_trigger || other.object().tag != tags::kGround) return;
    auto& wheel = object().Parent()->Get<Rigidbody>();
    const auto hit = Physics::Raycast(wheel.Position(), Vec2::Down(), kRayLength, layers::kGroundMask);
    // Just a hit at distance 0, where the ray starts in the ground, leads to the lift.
    if (!hit || hit->distance > 0) return;
    wheel.SetPosition(wheel.Position() + kRescueLift);
    helper::LOG_EDITOR("FIX WHEEL UNDER GROUND: " + object().name);
}

void DeadTrigger::OnTriggerEnter(Collider& other) {
    if (other.object().tag != tags::kGround && other.object().tag != tags::kRope) return;
    if (auto* car = object().FindInParents<CarController>()) car->CrashCar();
}

void multi_auto_mass::OnStart() {
    auto& body = object().Get<Rigidbody>();
    // Scales in place: 10 at a rate of 2 becomes 20.
    body.SetMass(body.Mass() * rate);
}

}  // namespace zentrail
