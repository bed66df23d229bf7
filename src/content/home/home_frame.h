#pragma once

#include "engine/core/math.h"

namespace zentrail {

class HomeManager;
class Object;
class home_GUI;
class tab_manager;

/// The home screen as the builders of its panels find it.
///
/// The six panels of `manager` begin hidden and fill the content area, which is all between the two bars: 1920 × 840
/// at 16:9, 1920 × 1200 at 4:3 and 2520 × 840 at 21:9. They are drawn in the order map, championship, garage,
/// upgrades, store, rank.
struct HomeFrame {
    static constexpr float kTopBarHeight = 112;
    static constexpr float kTabBarHeight = 128;

    /// The middle of the top bar is kept free for a banner of up to this size.
    static constexpr Vec2 kBannerSize{560, 104};

    HomeManager& manager;
    home_GUI& gui;

    /// Covers the whole screen, bars included, for dialogs and hints.
    Object& overlay;

    /// Once the tab bar is built.
    tab_manager& tabs() const;
};

}  // namespace zentrail
