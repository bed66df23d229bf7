#pragma once

#include <vector>

#include "content/home/home_frame.h"
#include "content/kit/widget.h"
#include "meta/customization/customizer.h"

namespace zentrail {

/// Fills the garage and the upgrade panel of the home screen, and adds the paint shop.
void Garage(const HomeFrame& home);

/// Its parts. `cars` are the pictures in the strip, by in-game index.
void UpgradePanel(Object& panel, const std::vector<Ref<Customizer>>& cars);
void PaintShop(const HomeFrame& home, const std::vector<Ref<Customizer>>& cars);

/// The band of controls under the cars, and the size of the two buttons at its left end.
kit::Widget<> ControlBand(kit::Parent panel);
inline constexpr Vec2 kSideButtonSize{288, 128};

/// What stands in the upgrade panel's place under a car that is not owned yet: its upgrades, greyed.
kit::Widget<> LockedUpgrades(kit::Parent band);

/// A label that follows the selected car.
kit::Widget<Text> CarName(kit::Parent room);

}  // namespace zentrail
