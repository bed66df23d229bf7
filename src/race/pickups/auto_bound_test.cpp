/*
 * Measures the enabled colliders around it once, at creation, and adds a single trigger box that
 * covers them; with none, it adds nothing.
 */
#include "race/pickups/auto_bound_test.h"

#include "engine/physics/colliders.h"

namespace zentrail {

void auto_bound_test::OnCreate() {
    parent = object().Parent();
    std::vector<Collider*> colliders = parent->FindAllInChildren<Collider>();
    std::erase_if(colliders, [](const Collider* collider) { return !collider->IsActiveAndEnabled(); });
    if (colliders.empty()) return;

    // Starts from a point among the colliders, since an empty rectangle at the origin would
    // stretch the box to there.
    bounds_collider2D = Rect::Around(colliders.front()->object().Position().xy(), {});
    for (const Collider* collider : colliders) {
        const Rect bounds = collider->Bounds();
        bounds_collider2D = bounds_collider2D.Including(bounds.min).Including(bounds.max);
    }
    const Vec2 offset = bounds_collider2D.Center() - object().Position().xy();
    object().Add<BoxCollider>(bounds_collider2D.Size(), offset).SetTrigger(true);
}

}  // namespace zentrail
