/*
 * Leaves a race for the home scene or for a fresh start of the same scene. Both ways pass through
 * `LeaveFor`, and `Home` and `Replay` add an analytics entry on top.
 */
#include "race/screens/racing_controller.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/popups/loading_gui_v1.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_manager.h"
#include "meta/home/ui_helper.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

void LeaveFor(std::string_view scene) {
    loading_GUI_v1::load("", false);
    SoundManager::Instance->stop_effect_music();
    Time::SetScale(1);
    Scenes::Load(scene);
}

}  // namespace

void racing_controller::Home() {
    LoadHome();
    analytics_v3::log("home", "", "");
}

void racing_controller::Garage() {
    // Set before `Home` asks for the scene. Since the call goes through `Home`, this exit is
    // logged as "home" too.
    ui_helper::defaultTab = ui_helper::Tab::XPLevel;
    Home();
}

void racing_controller::Replay() {
    ReloadRace();
    analytics_v3::log("replay", "", "");
}

void racing_controller::LoadHome() { LeaveFor(scene_names::kHome); }

void racing_controller::ReloadRace() {
    LeaveFor(Scenes::ActiveName());
    // Must follow `LeaveFor`, which stops the effect music; the other way round, the stop would
    // come after the engine start.
    SoundManager::Instance->car_start();
}

}  // namespace zentrail
