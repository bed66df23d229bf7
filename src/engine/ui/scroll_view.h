#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scroll_bar.h"

namespace zentrail {

/// Moves its content by drag, inertia and wheel, in real time. The view is the content's parent, which usually
/// carries a `Clip`. Code may also move the content itself.
class ScrollView : public PointerHandler {
public:
    Ref<Object> content;

    /// Optional; hidden while all the content is in view.
    Ref<ScrollBar> bar;
    bool is_vertical = true;

    /// Content that is dragged past its end springs back; otherwise it stays wherever it is put.
    bool is_bounded = true;

    /// How far a notch of the wheel scrolls; 0 leaves the wheel to others.
    float wheel_step = 180;

    /// The content's speed in the view's units a second.
    Vec2 velocity;

    /// Raised with the normalized position in each frame in which the content has moved.
    Event<Vec2> on_change;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right one.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }

    /// Sets the position along the axis that scrolls. It still holds if the content grows later in the same frame.
    void SetNormalizedPosition(float position);

    /// Moves the content smoothly, as the wheel does, to that offset along the axis that scrolls.
    void GlideTo(float offset);
    float GlideTarget() const { return Offset() + glide_distance_; }
    bool IsGliding() const { return glide_distance_ != 0; }

    void StopMovement();
    bool IsDragging() const { return is_dragging_; }

private:
    /// The lowest and highest offsets of the content at which it fills the view.
    struct Range {
        float min = 0;
        float max = 0;

        float Clamp(float offset) const { return std::clamp(offset, min, max); }
    };

    bool Takes(Gesture gesture) const override;
    void OnStart() override;
    void OnDisable() override { StopMovement(); }
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { is_dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;

    float Along(Vec2 v) const { return is_vertical ? v.y : v.x; }
    Vec2 Direction() const { return is_vertical ? Vec2::Up() : Vec2::Right(); }
    float Offset() const { return Along(content->LocalPosition().xy()); }
    void SetOffset(float offset);
    Range Limits() const;

    void Coast(float seconds);
    void ShowOnBar();

    bool is_dragging_ = false;

    /// Where the pointer would have put the content if its ends did not resist.
    float drag_offset_ = 0;
    float glide_distance_ = 0;
    std::optional<float> last_offset_;
    std::optional<float> wanted_position_;
};

}  // namespace zentrail
