/*
 * Opens the home screen on the requested tab and decides where the back button leads. Each call of
 * show_back_btn swaps in a listener for one destination, and GoBackTo turns that into a
 * HomeManager opening. Those openings call show_back_btn themselves, so going back also sets the
 * next step back.
 */
#include "meta/home/ui_helper.h"

#include <array>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/game_controller.h"
#include "foundation/sound/sound_manager.h"
#include "meta/home/home_manager.h"
#include "online/screens/championship_screen.h"
#include "services/analytics/analytics.h"

namespace zentrail {

namespace {

using PLACE = ui_helper::PLACE;

const char* NameOf(PLACE place) {
    // Must follow the order of PLACE, because the value is the index. A place without a name makes
    // at() throw.
    constexpr std::array kNames{"NONE", "MAP", "GARAGE", "RANK", "SHOP", "DAILY_GIFT", "CHAMPIONSHIP"};
    return kNames.at(static_cast<std::size_t>(place));
}

/// From one of the championship's lists that is its hub, and from anywhere else the map.
void GoUpOneLevel() {
    // Only an open championship screen that shows one of its lists takes the step itself; a
    // missing, hidden or main-panel one leads to the map.
    const Ref<ChampionshipScreen>& hub = ChampionshipScreen::Instance;
    if (hub && hub->object().IsActive() && !hub->IsMainPanelActive()) return hub->Back();
    HomeManager::Instance->OpenMapPanel();
}

void GoBackTo(PLACE place) {
    HomeManager& home = *HomeManager::Instance;
    switch (place) {
        case PLACE::GARAGE:
            home.OpenVehiclePanel();
            break;
        case PLACE::RANK:
            home.OpenRank_panel();
            break;
        case PLACE::SHOP:
            // The store reopens with MAP as its back target, so going back twice from here does
            // not circle.
            home.OpenIAP("tab", PLACE::MAP, false);
            break;
        case PLACE::CHAMPIONSHIP:
            home.OpenChampionshipPanel();
            break;
        case PLACE::DAILY_GIFT:
            home.OpenMapPanel();
            break;
        case PLACE::NONE:
        case PLACE::MAP:
            GoUpOneLevel();
            break;
    }
    analytics_v3::log("back", NameOf(place), "");
}

}  // namespace

void ui_helper::OnStart() {
    HomeManager& home = *HomeManager::Instance;
    // Starts from a blank screen, which is also what Tab::None leaves standing.
    home.CloseAll();
    switch (*defaultTab) {
        case Tab::Map:
            home.OpenMapPanel();
            break;
        case Tab::Garage:
            home.OpenVehiclePanel();
            break;
        case Tab::XPLevel:
            home.OpenLevelPanel();
            break;
        case Tab::Shop:
            home.OpenIAP("", PLACE::MAP, false);
            break;
        case Tab::None:
            break;
    }
    // The request counts for one start only; a later home screen opens on the map unless asked
    // again.
    defaultTab = Tab::Map;
}

void ui_helper::show_back_btn(PLACE refer) {
    Log::Info("back button refer: {}", NameOf(refer));
    // Replacing rather than adding keeps one destination per click. NONE gets a listener too, but
    // its button is hidden.
    back_btn->ReplaceListeners([refer] { GoBackTo(refer); });
    back_btn->object().SetActive(refer != PLACE::NONE);
}

void ui_helper::change_background(bool is_garage) { background->sprite = is_garage ? bg_garage : bg_normal; }

void ui_helper::more_game() { game_controller::more_game(); }
void ui_helper::sound_swipe() { SoundManager::Instance->swipe_sound(); }
void ui_helper::sound_click() { SoundManager::Instance->click_sound(); }
void ui_helper::sound_car_start() { SoundManager::Instance->car_start(); }

}  // namespace zentrail
