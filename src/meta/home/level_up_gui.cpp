/*
 * Shows a notice with the unclaimed level-up coins when the home screen starts, and hides it once
 * they are collected.
 */
#include "meta/home/level_up_gui.h"

#include "engine/ui/text.h"
#include "meta/home/home_manager.h"
#include "meta/home/tab_manager.h"
#include "meta/wallet/money_handler.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void LevelUpGUI::OnStart() {
    const int unclaimed = MoneyHandler::UnclaimedLevelUpCoins();
    messagePanel->SetActive(unclaimed > 0 && shouldShowMessage);
    barText->text = "+" + std::to_string(unclaimed);
    // Set after the check above, so the first start in a run stays quiet and later ones may show
    // the notice.
    shouldShowMessage = true;
}

void LevelUpGUI::OnFrame() {
    // The coins can also be collected by way of the level tab.
    if (messagePanel->IsActive() && MoneyHandler::UnclaimedLevelUpCoins() == 0) messagePanel->SetActive(false);
}

// The tab is highlighted here by hand, since CloseAll leaves it as it was.
void LevelUpGUI::GoToLevelUpScreen() {
    messagePanel->SetActive(false);
    tab_manager::Instance->set_tab_active(tab_manager::Instance->item_level);
    HomeManager::Instance->CloseAll();
    ui_helper::Instance->change_background(false);
    ui_helper::Instance->show_back_btn(ui_helper::PLACE::MAP);
    analytics_v3::log("select_tab", "level", "");
}

}  // namespace zentrail
