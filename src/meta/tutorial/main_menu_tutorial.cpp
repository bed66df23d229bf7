/*
 * Leads the player through two hints, each tracked by a pair of Prefs keys. The panel key is
 * written when the hint appears and brings up the hand; the hand stays until the pointer key
 * exists. OnFrame works this out afresh from the keys, so progress survives a restart. Once all
 * four keys are there at the start, the component switches itself off.
 */
#include "meta/tutorial/main_menu_tutorial.h"

#include <algorithm>
#include <array>

#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/popups/receive_gui_popup.h"
#include "meta/customization/customization.h"
#include "meta/garage/upgrade_car.h"
#include "meta/home/home_manager.h"
#include "meta/rewards/first_bonus_gui.h"

namespace zentrail {
namespace {

using namespace keys;

bool IsUpgraded(int car) {
    return std::ranges::any_of(UpgradeCar::kCategories, [car](UpgradeCar::Category category) {
        return UpgradeCar::GetLevel(category, car) > 0;
    });
}

/// The welcome gift has been taken, and no reward is on the screen.
bool IsPastTheGift() {
    return first_bonus_GUI::hasRewardedFirstBonus() && !first_bonus_GUI::IsActive() && receive_GUI_popup::Instance &&
           !receive_GUI_popup::IsActive();
}

void ShowOnce(Object& hint, const char* shown_key) {
    // The key is what keeps the hint from returning after it is closed, in later runs as well.
    if (Prefs::Has(shown_key) || hint.IsActive()) return;
    Prefs::SetInt(shown_key, 1);
    hint.SetActive(true);
}

}  // namespace

void MainMenuTutorial::OnStart() {
    // A player who already has an upgrade on an unlocked car needs no lesson in it. These keys
    // must be written before the check below, which counts them.
    if (std::ranges::any_of(Customization::GetUnlockedCars(0), IsUpgraded)) {
        Prefs::SetInt(kUpgradePanelShown, 1);
        Prefs::SetInt(kUpgradePointerShown, 1);
    }
    const std::array hints{kChampPanelShown, kChampPointerShown, kUpgradePanelShown, kUpgradePointerShown};
    if (std::ranges::all_of(hints, Prefs::Has)) SetEnabled(false);
}

bool MainMenuTutorial::IsPointing() const {
    return championshipPointerHand->IsActiveInHierarchy() || upgradePointerHand->IsActiveInHierarchy();
}

void MainMenuTutorial::OnFrame() {
    const HomeManager& home = *HomeManager::Instance;
    if (home.mapPanel->IsActive() && IsPastTheGift()) ShowOnce(*championshipTutorialPanel, kChampPanelShown);
    // Read after ShowOnce, so the hand can appear in the same frame as its hint. It also hides
    // again while a reward is on the screen.
    championshipPointerHand->SetActive(!Prefs::Has(kChampPointerShown) && Prefs::Has(kChampPanelShown) &&
                                       IsPastTheGift());

    if (home.upgradeCarPanel->IsActive() && home.vehiclePanel->IsActive()) {
        ShowOnce(*upgradeTutorialPanel, kUpgradePanelShown);
    }
    upgradePointerHand->SetActive(!Prefs::Has(kUpgradePointerShown) && Prefs::Has(kUpgradePanelShown));
}

}  // namespace zentrail
