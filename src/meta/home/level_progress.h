#pragma once

#include <compare>

namespace zentrail {

/// A player level and the experience gathered within it.
struct LevelProgress {
    int level = 1;
    int xp = 0;

    /// The wallet's.
    static LevelProgress Current();

    /// All the experience that this level holds.
    int Need() const;

    /// How full the bar is, 0..1.
    float Share() const;

    /// One frame of the bar's way to `target`, on which it never oversteps; a whole level takes 180 to 250 of them.
    LevelProgress StepTowards(LevelProgress target) const;

    auto operator<=>(const LevelProgress&) const = default;
};

}  // namespace zentrail
