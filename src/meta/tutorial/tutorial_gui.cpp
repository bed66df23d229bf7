/*
 * Steps through the pedal pictures and starts the tutorial race. Enabling the popup always begins
 * at step 1, where the pedals are only logged; after show_step_2 has run, gas and brake switch
 * between the two pictures in the air. Ad banners are off for as long as the popup is enabled.
 */
#include "meta/tutorial/tutorial_gui.h"

#include "engine/storage/prefs.h"
#include "foundation/effects/motion_effects.h"
#include "foundation/keys.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "foundation/utilities/helper.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/settings/settings_gui.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"
#include "services/ads/admob_banner.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

void Note(std::string_view what) { analytics_v3::log("tutorial", what, ""); }

void Tilt(Object& car, float from_degrees, float to_degrees) {
    // The steps in the air can be shown again and again, and a second effect on the same car would
    // compete with the first.
    if (car.Find<effect_rotate>() != nullptr) return;
    auto& tilt = car.Add<effect_rotate>();
    tilt.angle_begin = from_degrees;
    tilt.angle_end = to_degrees;
    tilt.is_reverse = to_degrees < from_degrees;
}

}  // namespace

bool tutorial_GUI::hasShown() { return Prefs::GetInt(keys::kTutorialShown) == 1; }
void tutorial_GUI::set_hasShown(bool is_shown) { Prefs::SetInt(keys::kTutorialShown, is_shown ? 1 : 0); }

void tutorial_GUI::load() {
    Analytics::Log("First_launch");
    resources_controller_v1::Cached<tutorial_GUI>(prefabs::kTutorial, helper::GUI()).show(true);
}

void tutorial_GUI::OnEnable() {
    AdmobBanner::SetBannersEnabled(false);
    show_step_1();
    // Until the tutorial race has been chosen once, there is no close button.
    close_btn->SetActive(hasShown());
}

void tutorial_GUI::OnDisable() { AdmobBanner::SetBannersEnabled(true); }

void tutorial_GUI::ShowOnly(const Ref<Object>& group) const {
    for (const Ref<Object>& step : {group_gas_brake, group_gas_air, group_brake_air}) step->SetActive(step == group);
}

void tutorial_GUI::show_step_1() {
    is_step_1 = true;
    ShowOnly(group_gas_brake);
    Note("step_1");
}

void tutorial_GUI::show_step_2() {
    is_step_1 = false;
    ShowOnly(group_gas_air);
    // Stays true from here on, so after a refresh it is is_step_1 that holds the pedals back.
    is_active_control = true;
    Tilt(*car_for_gas_air, 0, 25);
    Note("step_2");
}

void tutorial_GUI::show_step_3() {
    ShowOnly(group_brake_air);
    // Starting from 360 instead of 0 makes this a 25 degree turn the opposite way to step 2: 335
    // is less than 360, so Tilt marks it as reversed.
    Tilt(*car_for_brake_air, 360, 335);
    Note("step_3");
}

void tutorial_GUI::gas() {
    Note("press_gas");
    if (is_active_control && !is_step_1) show_step_2();
}

void tutorial_GUI::brake() {
    Note("press_brake");
    // Brake leads to step 3 and gas to step 2, whichever of them is showing.
    if (is_active_control && !is_step_1) show_step_3();
}

void tutorial_GUI::refresh() {
    show_step_1();
    Note("refresh");
}

void tutorial_GUI::SelectTutorialRace() {
    set_hasShown(true);
    GameManager::SetSelectedLevel(kTutorialLevel);
    HomeManager::Instance->vehiclePanel->Get<vehicle_selector>().SelectVehicle(0);
}

void tutorial_GUI::close_and_start_game() {
    GameManager::InstallAdventure();
    // The track and the car have to be selected before StartGame, or the race would use the
    // earlier choice.
    SelectTutorialRace();
    close();
    if (settings_GUI::Instance) settings_GUI::Instance->close();
    UpgradeCar::Instance()->StartGame();
    Note("play");
}

}  // namespace zentrail
