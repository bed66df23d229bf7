#pragma once

namespace zentrail {

/// The car strip as the window in the middle of the screen shows it. A wider screen shows more of the strip, but a
/// drag does the same there.
struct StripView {
    /// The distance between two children; there is a spacer before the first car and after the last.
    static constexpr float kSpacing = 800;
    static constexpr float kWindowWidth = 1920;

    /// A neighbour is chosen once this much of it is in the window.
    static constexpr float PERCENT_SHOW_ITEM = 0.8f;

    int child_count = 0;

    /// How far the strip's middle lies to the right of the window's.
    float offset = 0;

    /// The view that has a car in its middle.
    static StripView Centered(int child_count, int garage_index);

    /// From the window's left edge to the child's middle.
    float ChildX(int child) const;

    /// The garage index of the car that a drag which ends in this view chooses.
    int ChosenCar(bool moved_right) const;
};

}  // namespace zentrail
