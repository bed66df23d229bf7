#pragma once

namespace zentrail {

/// Figures that the race and the menus agree on.
struct game_data {
    /// How many levels an upgrade category has; they are numbered from 0.
    static constexpr int maxUpgradeLevel = 20;

    /// The most stars that a race can earn.
    static constexpr int kStarCount = 3;
};

}  // namespace zentrail
