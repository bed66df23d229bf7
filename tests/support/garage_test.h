/*
 * Opens the garage by a direct call on the home manager instead of taps, and reads reported events
 * back from the data folder.
 */
#pragma once

#include "engine/storage/data_folder.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "support/game_test.h"

namespace zentrail {

/// The whole game, with a short way into the garage.
class GarageTest : public GameTest {
protected:
    static HomeManager& home() { return *HomeManager::Instance; }

    void EnterGarage() {
        GoHome(pilot);
        // Handing the stored index back keeps the car that was shown last.
        ReopenAt(vehicle_selector::last_show_index());
    }

    void ReopenAt(int car) {
        // Set before the panel opens.
        vehicle_selector::set_last_show_index(car);
        home().OpenVehiclePanel();
        pilot.Wait(0.6);
    }

    static std::string ReportedEvents() { return DataFolder::Read("analytics-1.jsonl"); }
};

}  // namespace zentrail
