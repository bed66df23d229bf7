/*
 * Measures a race by the car's x position, and compares it with the stored best of the selected
 * level.
 */
#include "race/screens/game_play_controller.h"

#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

float CarX() { return CarController::Instance ? CarController::Instance->Position().x : 0; }

}  // namespace

void game_play_controller::ResetData(float track_length) {
    map_distance = track_length;
    is_new_record = false;
}

void game_play_controller::save_best_distance() {
    const std::string key = keys::BestDistance(GameManager::SelectedLevel());
    // Equalling the best is not a record. The flag is left as it is here; `ResetData` clears it.
    if (Distance() <= Prefs::GetInt(key)) return;
    Prefs::SetInt(key, Distance());
    is_new_record = true;
}

int game_play_controller::Distance() { return RoundToInt(CarX()); }

// A car at x 300 with a `map_distance` of 200 gives 1.5; a length of 0 gives 0 and avoids the
// division.
float game_play_controller::percent_complete() { return map_distance > 0 ? std::max(CarX() / map_distance, 0.0f) : 0; }

}  // namespace zentrail
