#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// A number between two limits, set by pressing or dragging along the object's width. Disabled, it only shows.
class Slider : public PointerHandler {
public:
    float min_value = 0;
    float max_value = 1;

    /// Both optional: the fill stretches up to the value, and the handle sits on it.
    Ref<Object> fill;
    Ref<Object> handle;

    /// Raised whenever the value changes.
    Event<float> on_change;

    float Value() const { return value_; }
    void SetValue(float value);

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press || gesture == Gesture::Drag; }
    void OnCreate() override { PlaceParts(); }
    void OnPointerDown(const PointerEvent& event) override { OnDragMove(event); }
    void OnDragMove(const PointerEvent& event) override;

    void PlaceParts();

    float value_ = 0;
};

}  // namespace zentrail
