/*
 * Builds two hints on the home screen, each a notice and a pointing hand, one for the championship
 * tab and one for the engine upgrade. All four go to a `MainMenuTutorial` on the home manager's
 * object; the hands start hidden.
 */
#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/tutorial/tutorial_screens.h"
#include "engine/ui/canvas.h"
#include "meta/garage/upgrade_car.h"
#include "meta/home/home_manager.h"
#include "meta/home/tab_manager.h"
#include "meta/tutorial/main_menu_tutorial.h"

namespace zentrail {
namespace {

/// A hand at the right end of its target, where it hides no words. Unturned, it points up.
kit::Widget<Image> Hand(kit::Parent target, Vec2 offset, float degrees) {
    // The upward direction turned by `degrees`, so that the hand bobs along its own finger: 0
    // gives {0, 8} and 90 gives {-8, 0}, which is to the left.
    const Vec2 reach = Vec2{-std::sin(Radians(degrees)), std::cos(Radians(degrees))} * 8;
    return kit::Icon(target, "hand", 96).At(kit::kRight, offset).Turned(degrees).With<kit::Bob>(reach, 0.8f).Hidden();
}

}  // namespace

void MenuHints(const HomeFrame& home) {
    Object& root = home.manager.object();
    auto& hints = root.Add<MainMenuTutorial>();
    hints.championshipTutorialPanel =
        kit::Notice(home.overlay, "CHAMPIONSHIP", "trophy",
                    "Race against other drivers, climb the career ladder and win extra coins. Try its tab below!");
    hints.championshipPointerHand =
        Hand(home.tabs().item_championship, {56, -26}, 50).With<Canvas>(sorting::kOverScreen);

    hints.upgradeTutorialPanel =
        kit::Notice(home.overlay, "UPGRADES", "engine",
                    "Spend your coins on a faster car that climbs better and lands safer. Start with the engine!");
    // The hand becomes a child of a finished button, which is why the garage comes first.
    const auto& upgrades = home.manager.upgradeCarPanel->Get<UpgradeCar>();
    hints.upgradePointerHand = Hand(upgrades.upgrade_btn[UpgradeCar::ENGINE], {34, -18}, 35);
}

}  // namespace zentrail
