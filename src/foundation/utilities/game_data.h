#pragma once

namespace zentrail {

/// Figures that the race and the garage agree on.
struct game_data {
    /// How many levels an upgrade category has; they are numbered from 0.
    static constexpr int maxUpgradeLevel = 20;
};

}  // namespace zentrail
