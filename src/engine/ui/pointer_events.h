#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// Pointer gestures as plain events, for pedals and strips. It takes only the gestures that somebody listens to.
class PointerEvents : public PointerHandler {
public:
    /// Raised when the first finger or key takes hold, and when the last one lets go.
    Event<> on_down;
    Event<> on_up;

    Event<> on_enter;
    Event<> on_exit;

    /// Raised with the pointer's screen position; for the beginning, that is where it went down.
    Event<Vec2> on_begin_drag;
    Event<Vec2> on_drag;
    Event<Vec2> on_end_drag;

    bool IsHeld() const { return holders_ > 0; }

private:
    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { on_enter(); }
    void OnPointerExit(const PointerEvent&) override { on_exit(); }
    void OnDragBegin(const PointerEvent& event) override { on_begin_drag(event.press_position); }
    void OnDragMove(const PointerEvent& event) override { on_drag(event.position); }
    void OnDragEnd(const PointerEvent& event) override { on_end_drag(event.position); }

    int holders_ = 0;
};

}  // namespace zentrail
