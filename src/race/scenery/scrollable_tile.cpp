/*
 * Shifts its object along x each frame by the target's movement times a multiplier, and holds
 * still without a target.
 */
#include "race/scenery/scrollable_tile.h"

#include "race/scenery/infinite_scroll_manager.h"

namespace zentrail {

void ScrollableTile::Initialize(Vec3 local_position, Vec2 size, Object* followed, float speed,
                                InfiniteScrollManager* manager) {
    object().SetLocalPosition(local_position);
    object().layout.size = size;
    speedMultiplier = speed;
    parent = manager;
    SetTarget(followed);
}

void ScrollableTile::SetTarget(Object* followed) {
    target = followed;
    // Starts from the new target's present x, so a change of target does not make the tile jump.
    if (target) targetLastPosition = target->Position().x;
}

void ScrollableTile::OnFrame() {
    if (!target) return;
    const float x = target->Position().x;
    // With a multiplier of 0.5, a target that goes from x 10 to 14 shifts the tile by 2.
    const float moved = x - std::exchange(targetLastPosition, x);
    object().SetLocalPosition(object().LocalPosition() + Vec3(moved * speedMultiplier, 0));
}

}  // namespace zentrail
