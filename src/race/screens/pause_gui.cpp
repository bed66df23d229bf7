/*
 * Opens the cached pause popup on the race display's canvas and carries out the player's choice.
 * `Pausing` also stops the game clock, and `Resume` starts it again. Retry and exit silence the
 * engine before they hand over to the racing controller.
 */
#include "race/screens/pause_gui.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/prefab_paths.h"
#include "race/car/car_controller.h"
#include "race/screens/play_gui.h"
#include "race/screens/racing_controller.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void pause_GUI::Pausing() {
    load();
    Time::SetScale(0);
    analytics_v3::log("pause", "", "");
}

void pause_GUI::load() {
    // Shows the popup without touching the clock. The race display must exist, since `Canvas_play`
    // goes through its instance.
    resources_controller_v1::Cached<pause_GUI>(prefabs::kPause, play_GUI::Canvas_play()).show(true);
}

void pause_GUI::Resume(bool is_out_side) {
    Time::SetScale(1);
    is_out_side ? close_out_side() : close();
    analytics_v3::log("pause", "resume", "");
}

void pause_GUI::Retry() {
    close();
    stop_engine_sound();
    racing_controller::ReloadRace();
    analytics_v3::log("pause", "retry", "");
}

void pause_GUI::Exit() {
    stop_engine_sound();
    racing_controller::LoadHome();
    analytics_v3::log("pause", "exit", "");
}

void pause_GUI::stop_engine_sound() {
    const Ref<CarController>& car = CarController::Instance;
    // Returns early without a car or with a silent engine, so the log line appears just when a
    // sound was stopped.
    if (!car || !car->EngineSoundS->IsPlaying()) return;
    car->EngineSoundS->Stop();
    Log::Info("STOP CAR SOUND");
}

}  // namespace zentrail
