/*
 * Answers what lies under a screen point and how objects stand in the drawing order, using the
 * canvases' own hit test and visiting order. HitTest is the base of IsReachable, while IsDrawnOver
 * compares the ranks that DrawingRank counts.
 */
#include "engine/ui/hit_test.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {
namespace {

bool IsWithin(const Object* object, const Object& ancestor) {
    while (object != nullptr && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

/// The place in the drawing order of the first graphic on or in the object; -1 without one.
int DrawingRank(const Object& object) {
    // The visitor cannot stop the walk, so the count runs on and the first match is kept.
    int rank = -1;
    int count = 0;
    Canvas::VisitAll([&](const Graphic& graphic, const Placement&) {
        if (rank < 0 && IsWithin(&graphic.object(), object)) rank = count;
        ++count;
    });
    return rank;
}

}  // namespace

Object* HitTest(Vec2 position) {
    const Graphic* graphic = Canvas::GraphicAt(position);
    return graphic != nullptr ? &graphic->object() : nullptr;
}

bool IsReachable(const Object& object) {
    const Vec2 middle = object.WorldRect().Center();
    if (!object.IsActiveInHierarchy() || object.IsDoomed() || !Rect{{}, Screen::Size()}.Contains(middle)) return false;
    const Object* hit = HitTest(middle);
    if (hit == nullptr) return false;
    if (IsWithin(hit, object)) return true;
    // The hit may be a sibling or parent that covers a caption; it counts when both have the same
    // nearest handler above them.
    const auto* control = object.FindInParents<PointerHandler>();
    return control != nullptr && hit->FindInParents<PointerHandler>() == control;
}

bool IsDrawnOver(const Object& object, const Object& other) { return DrawingRank(object) > DrawingRank(other); }

Vec2 ShareOf(const Object& object, Vec2 position) {
    const Rect rect = object.LocalRect();
    const Vec2 local = object.ToWorld().Inverse()(position);
    // In a rectangle from -50 to 50, a local x of 25 gives 0.75.
    return {InverseLerp(rect.min.x, rect.max.x, local.x), InverseLerp(rect.min.y, rect.max.y, local.y)};
}

}  // namespace zentrail
