/*
 * Copies an object tree from the top down, taking over name, active state, layout, placement and
 * Look components, and marks only the root's name as a clone.
 */
#include "engine/graphics/look.h"

#include "engine/scene/object.h"

namespace zentrail {
namespace {

Object& CopyTree(const Object& original, Object& parent) {
    Object& copy = parent.AddChild(original.name);
    copy.SetActive(original.IsActive());
    copy.layout = original.layout;
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const Look* look : original.FindAll<Look>()) look->CopyTo(copy);
    for (const Object* child : original.Children()) {
        // Doomed children are left out of a living parent, but a doomed parent keeps them, so its
        // copy is still whole.
        if (!child->IsDoomed() || original.IsDoomed()) CopyTree(*child, copy);
    }
    return copy;
}

}  // namespace

Object& CopyLook(const Object& original, Object& parent) {
    Object& copy = CopyTree(original, parent);
    copy.name += "(Clone)";
    return copy;
}

}  // namespace zentrail
