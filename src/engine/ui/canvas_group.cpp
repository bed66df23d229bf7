/*
 * Copies a group's fade and its pointer switch to a new component on another object.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/object.h"

namespace zentrail {

void CanvasGroup::CopyTo(Object& target) const {
    auto& copy = target.Add<CanvasGroup>();
    copy.alpha = alpha;
    copy.takes_pointer = takes_pointer;
}

}  // namespace zentrail
