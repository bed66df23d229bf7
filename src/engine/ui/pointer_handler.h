#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zentrail {

/// Where a pointer is, how far it moved since its last event, and where it went down, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 press_position;
};

/// Base of the components that react to the mouse and to fingers. A gesture starts at the topmost graphic under the
/// pointer and climbs the tree to the first object with a handler that takes it; all takers on that object get it.
class PointerHandler : public Component {
public:
    enum class Gesture { Press, Hover, Drag, Wheel };

private:
    friend class HandlerGroup;
    friend class Pointers;
    friend class Shortcut;

    virtual bool Takes(Gesture gesture) const = 0;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    /// Follows every down, also when the control was hidden, the focus was lost or a drag took over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDragMove(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    /// `delta` counts notches.
    virtual void OnWheel(const PointerEvent& /*event*/) {}
};

}  // namespace zentrail
