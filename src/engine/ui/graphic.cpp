/*
 * Decides whether a placed rectangle can be hit or seen.
 */
#include "engine/ui/graphic.h"

namespace zentrail {

bool Placement::Contains(Vec2 point) const {
    // A rectangle with no extent on the screen is refused before the transform is inverted.
    return clip.Contains(point) && !to_screen(rect).IsEmpty() && rect.Contains(to_screen.Inverse()(point));
}

bool Placement::IsVisible() const {
    const bool has_extent = Cross(to_screen.x_axis, to_screen.y_axis) != 0;
    return alpha > 0 && has_extent && to_screen(rect).Overlaps(clip);
}

}  // namespace zentrail
