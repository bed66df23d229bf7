#pragma once

#include "content/kit/kit.h"

namespace zentrail {

class play_GUI;

/// The gap between the race display and the screen's edges.
inline constexpr float kHudMargin = 36;

/// From the top of the screen to the line under the distance, which holds the mode's goal.
inline constexpr Vec2 kBelowDistance{0, -140};

/// The coins and experience that a race has earned, in the top left corner.
struct RaceCounters {
    kit::Widget<Image> coins;
    kit::Widget<Image> experience;
};
RaceCounters AddRaceCounters(kit::Parent parent);

/// The pedals and the nitro button.
void AddControls(play_GUI& hud);

/// The two dials and the low-fuel flash.
void AddGauges(play_GUI& hud);

/// The air-time and fuel banners.
void AddBanners(play_GUI& hud);

/// What only the online modes show: timer, panels, countdown and tutorial card.
void AddOnlineDisplays(play_GUI& hud);

/// A capsule behind a text, as its first child so that it comes and goes with it.
void AddBacking(kit::Widget<Text> label, std::string_view icon);

}  // namespace zentrail
