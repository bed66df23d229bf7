/*
 * Scrolls by writing the content's local position along one axis. A drag places the content
 * directly, while the wheel and `GlideTo` only leave a distance to cover, which `OnLateFrame`
 * plays out through `Coast`. `OnLateFrame` also measures the speed of a drag, so that a release
 * carries on as inertia, and it finds movement by comparing offsets between frames, whoever caused
 * it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/stack.h"

namespace zentrail {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;

constexpr float kRestingSpeed = 5;
constexpr float kLongestOvershoot = 200;
constexpr float kSmallestHandle = 0.1f;

/// The share that is left after a time of decay.
float Decayed(float rate, float seconds) { return std::exp(-rate * seconds); }

// Gives way at half the pointer's travel at first and flattens out towards `kLongestOvershoot`:
// 100 past the end shows as 40, and 400 as 100.
float RubberBand(float overshoot) { return overshoot / (2 + std::abs(overshoot) / kLongestOvershoot); }

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Range limits = Limits();
    const float resting = Along(content->layout.pivot);
    // The limits go in from high to low because content at its highest offset shows its bottom or
    // left end, which is position 0. Equal limits leave nothing to interpolate, so the pivot
    // answers instead.
    const float position = limits.min == limits.max ? resting : InverseLerp(limits.max, limits.min, Offset());
    return Direction() * wanted_position_.value_or(position);
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    wanted_position_ = Clamp01(position);
    // The limits depend on the content's size, so its children have to be lined up before they are
    // read.
    if (auto* stack = content->Find<Stack>()) stack->Arrange();
    const Range limits = Limits();
    SetOffset(Lerp(limits.max, limits.min, position));
}

void ScrollView::GlideTo(float offset) {
    velocity = {};
    // A position still waiting here would be applied in `OnLateFrame` and stop the glide.
    wanted_position_.reset();
    glide_distance_ = Limits().Clamp(offset) - Offset();
}

void ScrollView::StopMovement() {
    velocity = {};
    glide_distance_ = 0;
}

bool ScrollView::Takes(Gesture gesture) const {
    return gesture == Gesture::Wheel ? wheel_step != 0 : gesture != Gesture::Hover;
}

void ScrollView::OnStart() {
    if (bar) bar->on_change.Add(*this, &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnLateFrame() {
    if (wanted_position_) SetNormalizedPosition(*wanted_position_);
    // `SetNormalizedPosition` stores the wish again, so it must be cleared after that call, or the
    // content would be pinned in every frame.
    wanted_position_.reset();

    const float seconds = Time::RealDelta();
    if (!is_dragging_) {
        Coast(seconds);
    } else if (seconds > 0 && last_offset_) {
        const Vec2 speed = Direction() * (Offset() - *last_offset_) / seconds;
        // Blending by elapsed time makes the result independent of the frame rate: after 0.05 s
        // about 37% of the old velocity is left.
        velocity = Lerp(speed, velocity, Decayed(kSpeedSmoothing, seconds));
    }
    if (bar) ShowOnBar();
    // In the first frame there is no earlier offset, so the current one is compared with itself
    // and nothing is raised.
    if (std::exchange(last_offset_, Offset()).value_or(Offset()) != Offset()) on_change(NormalizedPosition());
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    StopMovement();
    is_dragging_ = true;
    drag_offset_ = Offset();
}

void ScrollView::OnDragMove(const PointerEvent& event) {
    wanted_position_.reset();
    // Sums up the travel without resistance. Resisting the shown offset instead would compound
    // with each move, and dragging back would not retrace the way.
    drag_offset_ += Along(content->Parent()->ToWorld().Inverse().Direction(event.delta));
    const float within = is_bounded ? Limits().Clamp(drag_offset_) : drag_offset_;
    SetOffset(within + RubberBand(drag_offset_ - within));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A horizontal view listens to both wheel axes, so a plain vertical wheel scrolls it too.
    const float notches = is_vertical ? -event.delta.y : event.delta.y - event.delta.x;
    // Adds to a glide under way: a notch of 180 that comes with 80 still to go leaves 260, limits
    // permitting.
    GlideTo(GlideTarget() + notches * wheel_step);
}

void ScrollView::SetOffset(float offset) {
    const Vec2 position = content->LocalPosition().xy();
    content->SetLocalPosition(is_vertical ? Vec2{position.x, offset} : Vec2{offset, position.y});
}

// Offsets count from the anchor point in the view. With a view from 0 to 400 and content of 1000
// that hangs from the top by its own top edge, the ends meet at 0 and the starts at 600.
ScrollView::Range ScrollView::Limits() const {
    const Rect view = content->Parent()->LocalRect();
    const Layout& layout = content->layout;
    const float anchor = Along(view.At(layout.anchor_min + (layout.anchor_max - layout.anchor_min) * layout.pivot));
    const Rect own = content->LocalRect(view);
    const float starts_meet = Along(view.min - own.min) - anchor;
    const float ends_meet = Along(view.max - own.max) - anchor;
    if (ends_meet < starts_meet) return {ends_meet, starts_meet};
    // Content that is shorter than the view rests where its pivot says.
    const float rest = Lerp(starts_meet, ends_meet, Along(layout.pivot));
    return {rest, rest};
}

void ScrollView::Coast(float seconds) {
    // Covers about 21% of the remaining distance in 1/60 s. Below half a unit it takes the whole
    // rest, so that the glide comes to an end.
    const float glide = std::abs(glide_distance_) < 0.5f ? 1 : 1 - Decayed(kSpring, seconds);
    const float offset = Offset() + Along(velocity) * seconds + glide_distance_ * glide;
    glide_distance_ *= 1 - glide;

    const float within = is_bounded ? Limits().Clamp(offset) : offset;
    const float overshoot = (offset - within) * Decayed(kSpring, seconds);
    // Past an end the speed dies much faster than by friction, so that the spring wins and pulls
    // the content back.
    velocity *= Decayed(offset == within ? kFriction : 2 * kSpring, seconds);
    if (velocity.Length() < kRestingSpeed) velocity = {};
    SetOffset(std::abs(overshoot) < 0.1f ? within : within + overshoot);
}

void ScrollView::ShowOnBar() {
    const Range limits = Limits();
    const float view = Along(content->Parent()->Size());
    bar->object().SetActive(limits.min < limits.max);
    if (limits.min == limits.max) return;
    // The limits lie as far apart as the content is longer than the view, so a view of 400 on
    // content of 1600 gives 400 / (400 + 1200) = 0.25.
    bar->SetSize(std::max(view / (view + limits.max - limits.min), kSmallestHandle));
    bar->SetValue(Along(NormalizedPosition()));
}

}  // namespace zentrail
