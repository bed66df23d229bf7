/*
 * Assembles the race HUD under one play_GUI, which is passed to the part builders so that they can
 * store their widgets in its fields. The readouts are made here, and the gauges, controls, banners
 * and online displays by the other Add functions. GiveWayToResult sits on the root, so its canvas
 * group fades the whole HUD at once.
 */
#include "content/kit/sorting.h"
#include "content/race_screens/flourishes.h"
#include "content/race_screens/hud_parts.h"
#include "content/race_screens/race_screens.h"
#include "engine/ui/canvas.h"
#include "race/screens/fly_txt.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

void AddReadouts(play_GUI& hud) {
    const RaceCounters counters = AddRaceCounters(hud);
    hud.icon_coin = counters.coins.Picture();
    hud.coin_txt = counters.coins.Caption();
    hud.icon_exp = counters.experience.Picture();
    hud.exp_txt = counters.experience.Caption();

    hud.distance_txt = kit::Label(hud, "0m", theme::kHugeText).At(kit::kTop, {0, -12});

    auto height = kit::Label(hud, "", 52).Size(210, 76).At(kit::kTop, {470, -kHudMargin}).Tinted(theme::kGold);
    AddBacking(height, "race/wing");
    height.Add<fly_txt>();
}

}  // namespace

RaceCounters AddRaceCounters(kit::Parent parent) {
    return {kit::Pill(parent, "coin").Width(280).At(kit::kTopLeft, {kHudMargin + 8, -kHudMargin}),
            kit::Pill(parent, "xp").Width(220).At(kit::kTopLeft, {kHudMargin + 8, -kHudMargin - 88})};
}

void AddBacking(kit::Widget<Text> label, std::string_view icon) {
    // A child is drawn over its parent, unless it has a canvas of its own.
    kit::Pill(label, icon, "").Fill({.left = -64}).With<Canvas>(sorting::kRoot - 1);
    // The backing sticks out 64 to the left, so the label moves right by half of that to keep the
    // pair centred: a label 210 wide has a backing of 274. Place the label first, because the
    // shift is added to where it stands.
    label.object().SetLocalPosition(label.object().LocalPosition() + Vec3{32, 0});
}

void Hud(Object& root) {
    auto& hud = root.Add<play_GUI>();
    kit::Edit(root).Fill().With<GiveWayToResult>();
    AddReadouts(hud);
    AddGauges(hud);
    AddControls(hud);
    AddBanners(hud);
    kit::IconButton(hud, "pause")
        .At(kit::kTopRight, {-kHudMargin, -kHudMargin + 6})
        .OnClick(play_GUI::pause)
        .OnKey(Key::Escape);
    AddOnlineDisplays(hud);
}

}  // namespace zentrail
