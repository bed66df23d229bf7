/*
 * Merges car records from the cloud into the local progress, and builds records of the same form
 * from that progress. Merging only adds: cars and items are marked as owned and levels are raised,
 * so a record that lags behind the device takes nothing away. Levels and cars go straight to
 * Prefs, paints and wheels through Customization.
 */
#include "engine/core/log.h"
#include "engine/core/tables.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/customization/customization.h"
#include "meta/garage/upgrade_car.h"

namespace zentrail {
namespace {

// The level is clamped before the comparison, so a record beyond the limits cannot store more than
// the maximum. A stored 2 stays 2 when the record says 1.
void RaiseLevel(const std::string& key, int level) {
    level = std::clamp(level, 0, UpgradeCar::kMaxLevel);
    if (Prefs::GetInt(key) < level) Prefs::SetInt(key, level);
}

// Indexes without a row in the table are skipped silently. The stored 1 satisfies the ownership
// test of the queries, which asks for a number above zero.
void MarkOwned(const CarData& car, std::string_view kind, const std::vector<int>& indexes, const auto& table) {
    for (const int index : indexes)
        if (IsIndexOf(index, table)) Customization::SetInt(car.carName, Customization::CreateID(kind, index), 1);
}

void Merge(const APIRecords::CarObject& record) {
    Prefs::SetInt(keys::Car(record.car), 1);
    RaiseLevel(keys::EngineLevel(record.car), record.engineLevel);
    RaiseLevel(keys::WheelLevel(record.car), record.wheelLevel);
    RaiseLevel(keys::SuspensionLevel(record.car), record.suspensionLevel);
    RaiseLevel(keys::ControlLevel(record.car), record.controlLevel);

    // Synchronize has already checked the car index against this table.
    const CarData& car = Customization::Cars->at(record.car);
    // Paint indexes are checked against this car's own paints, wheel indexes against the table
    // that all cars share.
    MarkOwned(car, Customization::kPaint, record.paints, car.bodies);
    MarkOwned(car, Customization::kWheel, record.wheels, *Customization::Wheels);
}

}  // namespace

void Customization::Synchronize(const std::vector<APIRecords::CarObject>& cars) {
    if (cars.empty()) return;
    for (const APIRecords::CarObject& record : cars) {
        if (IsIndexOf(record.car, *Cars)) {
            Merge(record);
        } else {
            // An unknown car costs only its own record; the loop goes on with the rest.
            Log::Error("Error when trying to synchronize car data: there is no car {}", record.car);
        }
    }
    Log::Info("Cloud car data synchronized.");
    // One save after the loop covers all merged records.
    Prefs::Save();
}

std::vector<APIRecords::CarObject> Customization::GetUnlockedCarsAPI() {
    std::vector<APIRecords::CarObject> records;
    for (const int car : GetUnlockedCars(0)) {
        // The car is written as its index in the Cars table, which is how Synchronize reads it
        // back.
        records.push_back({
            .car = car,
            .engineLevel = Prefs::GetInt(keys::EngineLevel(car), CheatController::EngineUpgrade),
            .wheelLevel = Prefs::GetInt(keys::WheelLevel(car), CheatController::WheelUpgrade),
            .suspensionLevel = Prefs::GetInt(keys::SuspensionLevel(car), CheatController::SuspensionUpgrade),
            .controlLevel = Prefs::GetInt(keys::ControlLevel(car), CheatController::ControlUpgrade),
            .paints = GetUnlockedPaints(car),
            .wheels = GetUnlockedWheels(car),
        });
    }
    return records;
}

}  // namespace zentrail
