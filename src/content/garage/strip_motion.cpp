#include "content/garage/strip_motion.h"

#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/strip_view.h"

namespace zentrail {
namespace {

/// Rates of decay of the distance still to go, per second.
constexpr float kGlide = 12;
constexpr float kFollowFinger = 45;

/// A car that has left the middle is this much smaller, further up the floor and drawn in from the screen's edge.
constexpr float kBackScale = 0.52f;
constexpr float kBackRise = 56;
constexpr float kBackPull = 76;

/// Its lock and price shrink less, so that they can still be read.
constexpr float kBackTagScale = 1.55f;

}  // namespace

void StripMotion::OnLateFrame() {
    const float target = object().LocalPosition().x;
    const float rate = object().FindInParents<ScrollView>()->IsDragging() ? kFollowFinger : kGlide;
    float lag = (shown_x_.value_or(target) - target) * std::exp(-rate * Time::RealDelta());
    if (std::abs(lag) < 0.5f) lag = 0;
    shown_x_ = target + lag;

    const StripView view{object().ChildCount(), *shown_x_};
    for (int child = 0; child < view.child_count; ++child) {
        const float from_middle = view.ChildX(child) - StripView::kWindowWidth / 2;
        Place(object().Child(child), from_middle - target, from_middle);
    }
}

void StripMotion::Place(Object& tile, float x, float from_middle) {
    const float side = std::clamp(from_middle / StripView::kSpacing, -1.0f, 1.0f);
    const float back = std::abs(side);
    tile.SetLocalPosition({x - side * kBackPull, back * kBackRise});
    tile.SetScale(Lerp(1.0f, kBackScale, back));
    if (const auto* tag = tile.FindInChildren<PriceTag>())
        tag->object().Parent()->SetScale(Lerp(1.0f, kBackTagScale, back));
}

}  // namespace zentrail
