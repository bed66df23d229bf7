#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/tutorial/tutorial_screens.h"
#include "meta/garage/upgrade_car.h"
#include "meta/home/home_manager.h"
#include "meta/home/tab_manager.h"
#include "meta/tutorial/main_menu_tutorial.h"

namespace zentrail {
namespace {

/// A hand that comes down on the top edge of its target.
Object& Hand(kit::Parent target, std::string name, float x) {
    auto hand = kit::Icon(target, "hand", 116).Named(std::move(name)).At(kit::kTop, {x, 88}).Turned(180);
    return hand.With<kit::Bob>(Vec2{0, 12}, 0.8f).Hidden();
}

}  // namespace

void MenuHints(const HomeFrame& home) {
    Object& root = home.manager.object();
    auto& hints = root.Add<MainMenuTutorial>();
    hints.championshipTutorialPanel =
        kit::Notice(home.overlay, "CHAMPIONSHIP", "trophy",
                    "Race against other drivers, climb the career ladder and win extra coins. Try its tab below!");
    hints.championshipPointerHand = Hand(home.tabs().item_championship, "ChampionshipHand", 0);

    hints.upgradeTutorialPanel =
        kit::Notice(home.overlay, "UPGRADES", "engine",
                    "Spend your coins on a faster car that climbs better and lands safer. Start with the engine!");
    const auto& upgrades = home.manager.upgradeCarPanel->Get<UpgradeCar>();
    hints.upgradePointerHand = Hand(upgrades.upgrade_btn[UpgradeCar::ENGINE], "UpgradeHand", 96);
}

}  // namespace zentrail
