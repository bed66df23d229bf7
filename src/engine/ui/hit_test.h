#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// The object of the topmost graphic that blocks the pointer at a screen position, or null.
Object* HitTest(Vec2 position);

/// Whether the object is on screen and a press on its middle would land on it, on something in it, or on the control
/// of which it is the caption.
bool IsReachable(const Object& object);

/// Whether `object` comes later in the drawing order of the user interface than `other`.
bool IsDrawnOver(const Object& object, const Object& other);

/// The spot of an object's rectangle nearest to a screen position, from (0, 0) at the bottom left to (1, 1).
Vec2 ShareOf(const Object& object, Vec2 position);

}  // namespace zentrail
