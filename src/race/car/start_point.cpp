#include "race/car/start_point.h"

#include "engine/core/tables.h"
#include "meta/garage/vehicle_selector.h"
#include "race/game_manager.h"

namespace zentrail {

void StartPoint::OnCreate() { object().SetPosition(GameManager::Instance->StartPosition()); }

void StartPoint::OnStart() {
    // Set right for good, because the paint, the upgrades and the recording all follow the selection.
    int& selected = vehicle_selector::SelectedCarIngame;
    if (!IsIndexOf(selected, cars)) selected = 0;

    const Prefab& car = cars[selected];
    Scenes::Instantiate(car, object().Position(), object().Rotation()).name = car.name;
}

}  // namespace zentrail
