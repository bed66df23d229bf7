/*
 * Holds the steps that all pickups share: `renew` arms one, the subclass's frame step settles it
 * and enables its trigger, and a touch sets a mark that the subclass reads later.
 */
#include "race/pickups/pickup.h"

#include "race/layers.h"

namespace zentrail {
namespace {

constexpr float kLongestDrop = 1000;

}  // namespace

void Pickup::renew() {
    is_init_spawn = false;
    trigger->SetEnabled(false);
    set_active(true);
}

void Pickup::set_active(bool status) {
    // Cleared both ways, so a reused pickup never starts out as taken.
    is_taken_ = false;
    picture->SetEnabled(status);
    SetEnabled(status);
    if (!status) trigger->SetEnabled(false);
}

void Pickup::SettleOnGround(float height) {
    is_init_spawn = true;
    trigger->SetEnabled(false);
    const Vec2 position = object().Position().xy();
    const auto ground = Physics::Raycast(position, Vec2::Down(), kLongestDrop, layers::kGroundMask);
    // Without ground within 1000 m below, the height counts from y = 0.
    object().SetPosition({position.x, (ground ? ground->point.y : 0) + height});
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (other.object().tag == tags::kCollector && CanBeTakenBy(other)) is_taken_ = true;
}

}  // namespace zentrail
