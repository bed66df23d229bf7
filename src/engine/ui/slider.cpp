/*
 * Keeps a value within its limits, sets it from the pointer's share of the object's width and
 * shows it through the anchors of fill and handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/hit_test.h"

namespace zentrail {

void Slider::SetValue(float value) {
    // The comparison follows the clamping, so dragging on beyond an end raises nothing.
    const float previous = std::exchange(value_, std::clamp(value, min_value, max_value));
    PlaceParts();
    if (value_ != previous) on_change(value_);
}

void Slider::OnDragMove(const PointerEvent& event) {
    SetValue(Lerp(min_value, max_value, ShareOf(object(), event.position).x));
}

void Slider::PlaceParts() {
    const float share = InverseLerp(min_value, max_value, value_);
    if (fill) fill->layout.anchor_max.x = share;
    if (handle) handle->layout.anchor_min.x = handle->layout.anchor_max.x = share;
}

}  // namespace zentrail
