/*
 * Builds the messages in the upper part of the race screen. The air time and fuel banners belong
 * to the HUD and store their widgets in play_GUI's fields, while the goal banner and the goal
 * indicator are roots with components of their own. Except for the goal banner, they start out
 * hidden, the air time one by its two levels.
 */
#include "content/race_screens/hud_parts.h"
#include "content/race_screens/race_screens.h"
#include "race/modes/track_markers.h"
#include "race/screens/goals.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

/// Above the car and below the mode's goal.
constexpr Vec2 kBannerPlace{0.5f, 0.7f};

kit::Widget<> Winged(kit::Parent parent, std::string name, float half_span, float wing_size) {
    auto banner = kit::Group(parent, std::move(name)).Hidden();
    kit::Icon(banner, "race/wing", wing_size).At(kit::kCenter, {-half_span, 10});
    // One wing picture serves both sides; a scale of -1 across mirrors it for the right.
    kit::Icon(banner, "race/wing", wing_size).At(kit::kCenter, {half_span, 10}).object().SetLocalScale({-1, 1});
    return banner;
}

void AirTimeBanner(play_GUI& hud) {
    hud.wing_container = kit::Group(hud, "AirTime").At(kBannerPlace);
    hud.wing_level_1 = Winged(hud.wing_container, "Level1", 300, 190);
    kit::Label(hud.wing_level_1, "AIR TIME", 88);
    hud.wing_level_2 = Winged(hud.wing_container, "Level2", 385, 220).Turned(4);
    hud.cheer_txt = kit::Label(hud.wing_level_2, "", 112).Width(540).Tinted(theme::kGold);
    hud.earning_effect_port = kit::Group(hud.wing_container, "Port").At(kit::kCenter, {0, -120});
}

void FuelBanner(play_GUI& hud) {
    constexpr Vec2 kCan{-250, 0};
    constexpr Vec2 kWords{90, 0};
    hud.fuel_container = kit::Group(hud, "Fuel").At(kBannerPlace).Hidden();
    hud.ray_img = kit::Rays(hud.fuel_container, 400, theme::kGold).At(kit::kCenter, kCan);
    hud.fuel_img = kit::Icon(hud.fuel_container, "fuel", 170).At(kit::kCenter, kCan).Turned(8);
    // The two texts share one place, so showing both at once would print one over the other.
    hud.low_txt = kit::Label(hud.fuel_container, "LOW FUEL!", 92).At(kit::kCenter, kWords).Tinted(theme::kBadText);
    hud.full_txt = kit::Label(hud.fuel_container, "FULL TANK!", 92).At(kit::kCenter, kWords).Tinted(theme::kGoodText);
}

}  // namespace

void AddBanners(play_GUI& hud) {
    AirTimeBanner(hud);
    FuelBanner(hud);
}

void GoalBanner(Object& root) {
    auto& goal = root.Add<goals_obj>();
    // Right under the distance, so that at any width it stays above the start gate and the signs by the road.
    kit::Edit(root).At(kit::kTop, kBelowDistance - Vec2{0, 150});
    kit::Ribbon(root, "YOUR GOAL", 460).At(kit::kCenter, {0, 100});
    auto line = kit::Row(root, 16).At(kit::kCenter).With<Image>(theme::PanelSprite(theme::kPanel, 50));
    line->padding = {36, 12};
    goal.stars_container = kit::Row(line, 4);
    for (int i = 0; i < 3; ++i) kit::Icon(goal.stars_container, "star_gold", 80);
    // The distance is the x of the next track end, read once as the banner is built; an x of 412.6
    // gives "413m".
    const float metres = AdventureTrackEnd::GetByID(AdventureTrackEnd::NextID()).Position().x;
    kit::Label(line, fmt::format("{:.0f}m", metres), theme::kTitleText);
}

void GoalIndicator(Object& root) {
    auto& indicator = root.Add<goal_remaining_obj>();
    // Hiding the pill rather than the root leaves the component's own object active.
    auto pill = kit::Pill(kit::Edit(root).Fill(), "star_gold").Width(270).At(kit::kTop, kBelowDistance).Hidden();
    indicator.parent = pill;
    indicator.distance_txt = pill.Caption();
    // A child of the star picture, so the count lies on the star and hides along with the pill.
    indicator.stars_count_txt =
        kit::Paragraph(pill.Picture(), "", {40, 44}, 30).At(kit::kCenter, {0, -3}).Tinted(theme::kInk);
}

}  // namespace zentrail
