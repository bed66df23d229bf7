/*
 * Turns pointer positions along the track into a value and mirrors value and size in the handle's
 * anchors. Moves by the pointer raise `on_change` but `SetValue` does not, so an owner can update
 * the bar without hearing its own change back.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/ui/hit_test.h"

namespace zentrail {

void ScrollBar::SetValue(float value) {
    value_ = Clamp01(value);
    PlaceHandle();
}

void ScrollBar::SetSize(float size) {
    size_ = Clamp01(size);
    PlaceHandle();
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    grip_ = ShareAt(event.position) - HandleStart();
    if (grip_ >= 0 && grip_ <= size_) return;
    // A press beside the handle centres it on the pointer: with size 0.2, a press at 0.7 gives a
    // value of (0.7 - 0.1) / 0.8 = 0.75 and a handle from 0.6 to 0.8.
    grip_ = size_ / 2;
    OnDragMove(event);
}

void ScrollBar::OnDragMove(const PointerEvent& event) {
    // A handle that fills the track cannot move, and the division below would be by zero.
    if (size_ >= 1) return;
    SetValue((ShareAt(event.position) - grip_) / (1 - size_));
    on_change(value_);
}

float ScrollBar::ShareAt(Vec2 position) const {
    const Vec2 share = ShareOf(*handle->Parent(), position);
    return is_vertical ? share.y : share.x;
}

void ScrollBar::PlaceHandle() {
    if (!handle) return;
    const float start = HandleStart();
    handle->layout.anchor_min = is_vertical ? Vec2{0, start} : Vec2{start, 0};
    handle->layout.anchor_max = is_vertical ? Vec2{1, start + size_} : Vec2{start + size_, 1};
}

}  // namespace zentrail
