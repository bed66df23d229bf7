/*
 * Builds the coin and the fuel can from one scheme: the root carries the pickup and its trigger,
 * and a child carries the picture.
 */
#include "content/level/pickup_templates.h"

#include "content/level/race_order.h"
#include "race/layers.h"
#include "race/pickups/coin_item.h"
#include "race/pickups/coin_rotator.h"
#include "race/pickups/fuel_item.h"

namespace zentrail {
namespace {

/// Returns the child that shows the picture.
Object& Furnish(Pickup& pickup, Collider& trigger, std::string_view picture, float metres) {
    pickup.object().layer = layers::kPickup;
    pickup.trigger = trigger;
    trigger.SetTrigger(true);
    // The trigger starts disabled, so the pickup cannot be touched until it is enabled.
    trigger.SetEnabled(false);

    // With the picture on a child, it can turn or shift without moving the trigger.
    Object& face = pickup.object().AddChild("Face");
    pickup.picture = face.Add<SpriteRenderer>(Sprite::Load(picture), Vec2{metres, metres}, race_order::kPickups);
    return face;
}

}  // namespace

void CoinPickup(Object& root) {
    Object& face = Furnish(root.Add<coin_item>(), root.Add<CircleCollider>(0.9f), "art/ui/coin.svg", 1.9f);

    // Six quick steps make one smooth flip.
    auto& rotator = face.Add<coin_rotator>();
    // Six steps of 30 degrees make half a turn in 6 * 0.04 = 0.24 seconds.
    rotator.angle_rotate = 30;
    rotator.time_beat = 0.04f;
}

void FuelPickup(Object& root) {
    Object& face = Furnish(root.Add<fuel_item>(), root.Add<CircleCollider>(1.6f), "art/ui/fuel.svg", 2.5f);
    // Raises only the picture; the trigger stays centred on the root.
    face.SetLocalPosition({0, 0.4f});
}

}  // namespace zentrail
