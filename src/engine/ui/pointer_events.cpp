/*
 * Turns handler callbacks into events that others can subscribe to. Takes looks at the listener
 * counts, and holders_ merges overlapping presses: two downs and two ups raise on_down and on_up
 * once each.
 */
#include "engine/ui/pointer_events.h"

namespace zentrail {

bool PointerEvents::Takes(Gesture gesture) const {
    switch (gesture) {
        case Gesture::Press:
            return on_down.Count() + on_up.Count() > 0;
        case Gesture::Hover:
            return on_enter.Count() + on_exit.Count() > 0;
        case Gesture::Drag:
            return on_begin_drag.Count() + on_drag.Count() + on_end_drag.Count() > 0;
        default:
            return false;
    }
}

void PointerEvents::OnPointerDown(const PointerEvent&) {
    if (++holders_ == 1) on_down();
}

void PointerEvents::OnPointerUp(const PointerEvent&) {
    if (--holders_ == 0) on_up();
}

}  // namespace zentrail
