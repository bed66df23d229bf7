/*
 * Adds each frame's length to the air or ground clock of both wheels, whose contact counters are
 * found by name at creation. Nothing advances until the start delay has passed, so before that
 * neither wheel counts as flying. Hang time grows while both are off the ground and drops to 0
 * once either touches.
 */
#include "race/car/ground_trigger_v1.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "foundation/game_controller.h"
#include "race/car/car_parts.h"
#include "race/car/car_sensors.h"
#include "race/game_manager.h"

namespace zentrail {

std::string ground_trigger_v1::TestString() { return fmt::format("FLY {:.1f}", Instance ? Instance->HangTime() : 0); }

void ground_trigger_v1::Wheel::Advance(float seconds) {
    flying = contact && !contact->isColliding();
    if (flying) {
        fly_time += seconds;
        // A hop of 0.3 seconds keeps the ground time, while one of 0.5 clears it.
        if (fly_time > ignoreFlyTime) ground_time = 0;
    } else {
        ground_time += seconds;
        fly_time = 0;
    }
}

void ground_trigger_v1::OnCreate() {
    Instance = this;
    for (GroundCheck* wheel : object().Root().FindAllInChildren<GroundCheck>()) {
        if (wheel->object().name == car_parts::kBackWheel) backWheel.contact = wheel;
        if (wheel->object().name == car_parts::kFrontWheel) frontWheel.contact = wheel;
    }
}

Sequence ground_trigger_v1::WaitOutStart() {
    co_await Seconds(offTimeAtStart);
    offTimePassed = true;
}

void ground_trigger_v1::OnFrame() {
    if (!offTimePassed) return;
    backWheel.Advance(Time::Delta());
    frontWheel.Advance(Time::Delta());
    hangTime = Flying() ? hangTime + Time::Delta() : 0;
    if (GameManager::RaceStarted() && !GameManager::RaceEnded()) ClaimAirTimeBonus();
}

void ground_trigger_v1::ClaimAirTimeBonus() const {
    if (hangTime <= minShowEffectTime) return;
    game_controller& app = *game_controller::Instance;
    // This is reached on every frame of a long jump, so the level checks hold back repeat claims.
    if (app.is_wing_work_level_2()) return;
    if (hangTime > minShowSpecialEffectTime) {
        app.effect_wing_work(true);
    } else if (!app.is_wing_work_level_1()) {
        app.effect_wing_work(false);
    }
}

}  // namespace zentrail
