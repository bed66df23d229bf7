/*
 * Connects each tab to its opening in HomeManager, which reports back through set_tab_active to
 * move the highlight.
 */
#include "meta/home/tab_manager.h"

#include "engine/ui/button.h"
#include "meta/home/home_manager.h"
#include "meta/widgets/badge_sign.h"

namespace zentrail {

void tab_manager::OnStart() {
    Bind(item_map, [] { HomeManager::Instance->OpenMapPanel(); });
    Bind(item_championship, [] { HomeManager::Instance->OpenChampionshipPanel(); });
    Bind(item_garage, [] { HomeManager::Instance->OpenVehiclePanel(); });
    Bind(item_rank, [] { HomeManager::Instance->OpenRank_panel(); });
    Bind(item_level, [] { HomeManager::Instance->OpenLevelPanel(); });
    Bind(item_shop, [] { HomeManager::Instance->OpenIAP("tab", ui_helper::PLACE::MAP); });
    // The rank tab is bound like the others but stays hidden.
    item_rank->SetActive(false);
}

// The comparison is made at the time of the click. The highlight itself is not moved here but by
// the opening that runs.
void tab_manager::Bind(const Ref<Object>& tab, std::function<void()> open) {
    tab->Get<Button>().ReplaceListeners(*this, [this, tab, open = std::move(open)] {
        if (!is_same_tab(tab)) open();
    });
}

void tab_manager::set_tab_active(const Ref<Object>& tab_item) {
    // Stored before the loop, as is_same_tab reads it. With null no tab matches, and all of them
    // take the plain look.
    current_tab = tab_item;
    for (const Ref<Object>& tab : {item_map, item_championship, item_garage, item_rank, item_level, item_shop}) {
        tab->FindChild("bg_active")->SetActive(is_same_tab(tab));
        tab->FindChild("bg")->SetActive(!is_same_tab(tab));
    }
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
}

}  // namespace zentrail
