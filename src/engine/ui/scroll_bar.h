#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// A handle that covers a share of its track and is dragged along it. Disabled, it only shows: a progress bar.
class ScrollBar : public PointerHandler {
public:
    /// Stretched over its share of its parent, the track.
    Ref<Object> handle;
    bool is_vertical = false;

    /// Raised with the new value when the player moves the handle.
    Event<float> on_change;

    /// 0 at the left or bottom end, 1 at the other.
    float Value() const { return value_; }
    void SetValue(float value);

    /// The handle's share of the track, 0..1.
    float Size() const { return size_; }
    void SetSize(float size);

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press || gesture == Gesture::Drag; }
    void OnCreate() override { PlaceHandle(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;

    float ShareAt(Vec2 position) const;
    float HandleStart() const { return value_ * (1 - size_); }
    void PlaceHandle();

    float value_ = 0;
    float size_ = 0;

    /// How far from the handle's start it is being held, as a share of the track.
    float grip_ = 0;
};

}  // namespace zentrail
