#include "meta/garage/strip_view.h"

#include <algorithm>
#include <vector>

#include "foundation/utilities/helper.h"

namespace zentrail {
namespace {

/// A child of the strip by its position, and the share of its width that is in the window.
struct visible_item {
    int index = 0;
    float percent_visible = 0;
};

/// The first child whose middle lies right of the window's left edge, or else the last.
int min_index(const StripView& view) {
    int child = 0;
    while (child < view.child_count - 1 && view.ChildX(child) <= 0) ++child;
    return child;
}

/// The left, middle and right child; none when the strip is at an end.
std::vector<visible_item> list_visible(const StripView& view) {
    constexpr float kHalf = StripView::kSpacing / 2;
    const int first = min_index(view);
    if (first == 0 || first == view.child_count - 1) return {};

    const int left = view.ChildX(first) > kHalf ? first - 1 : first;
    visible_item right;
    if (left + 2 < view.child_count)
        right = {left + 2, (kHalf + StripView::kWindowWidth - view.ChildX(left + 2)) / StripView::kSpacing};
    return {{left, (kHalf + view.ChildX(left)) / StripView::kSpacing}, {left + 1, 1}, right};
}

int ChosenChild(const StripView& view, bool moved_right) {
    const std::vector<visible_item> visible = list_visible(view);
    if (visible.empty()) {
        helper::LOG_EDITOR("BOUND DETECT");
        return min_index(view);
    }
    const visible_item& entering = moved_right ? visible.front() : visible.back();
    return entering.percent_visible >= StripView::PERCENT_SHOW_ITEM ? entering.index : visible[1].index;
}

}  // namespace

StripView StripView::Centered(int child_count, int garage_index) {
    return {child_count, ((child_count - 1) / 2.0f - (garage_index + 1)) * kSpacing};
}

float StripView::ChildX(int child) const {
    return kWindowWidth / 2 + offset + (child - (child_count - 1) / 2.0f) * kSpacing;
}

int StripView::ChosenCar(bool moved_right) const {
    return std::clamp(ChosenChild(*this, moved_right), 1, child_count - 2) - 1;
}

}  // namespace zentrail
