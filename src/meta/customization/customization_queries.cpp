/*
 * Answers questions about the car, paint and wheel tables by walking a table and collecting the
 * indexes of the rows that pass a test. Results are therefore in ascending order, hold no
 * duplicates and are empty when nothing fits. Car queries take the lock state from
 * vehicle_selector, while paint and wheel queries read a saved number for each car and item.
 */
#include "engine/core/tables.h"
#include "meta/customization/customization.h"
#include "meta/garage/vehicle_selector.h"

namespace zentrail {
namespace {

using Indexes = Customization::Indexes;

Indexes IndexesWhere(const auto& table, const std::function<bool(int)>& fits) {
    Indexes found;
    for (int index = 0; index < std::ssize(table); ++index)
        if (fits(index)) found.push_back(index);
    return found;
}

// The caller's test runs first, so the lock state is looked up only for cars that pass it.
Indexes CarsWhere(bool locked, const std::function<bool(int)>& fits) {
    return IndexesWhere(*Customization::Cars,
                        [&](int car) { return fits(car) && vehicle_selector::is_lock(car) == locked; });
}

// The record is kept under the car's name plus an ID made from kind and index, so the same wheel
// is owned separately for each car.
bool Owns(int car, std::string_view kind, int index) {
    return Customization::GetInt(Customization::Cars->at(car).carName, Customization::CreateID(kind, index)) > 0;
}

// Starts from GetPaints and erases the paints whose ownership differs from the one asked for. With
// paints 0, 1 and 2 of which 1 is owned, asking for unowned ones leaves 0 and 2.
Indexes PaintsWhere(bool owned, int car, std::optional<bool> special) {
    Indexes paints = Customization::GetPaints(car, special);
    std::erase_if(paints, [&](int paint) { return Owns(car, Customization::kPaint, paint) != owned; });
    return paints;
}

// An index outside the table, such as -1, gives row 0, so the table needs at least one row.
const auto& RowOrFirst(const auto& table, int index) { return table.at(IsIndexOf(index, table) ? index : 0); }

}  // namespace

// The start is inclusive: with cars 1, 3 and 4 locked, a start of 3 gives 3 and 4.
Indexes Customization::GetLockedCars(int startIndex) {
    return CarsWhere(true, [&](int car) { return car >= startIndex; });
}

Indexes Customization::GetUnlockedCars(int startIndex) {
    return CarsWhere(false, [&](int car) { return car >= startIndex; });
}

Indexes Customization::GetLockedCars(const std::set<int>& validCars) {
    return CarsWhere(true, [&](int car) { return validCars.contains(car); });
}

Indexes Customization::GetUnlockedCars(const std::set<int>& validCars) {
    return CarsWhere(false, [&](int car) { return validCars.contains(car); });
}

Indexes Customization::GetCars(const std::function<bool(const CarData&)>& filter) {
    return IndexesWhere(*Cars, [&](int car) { return filter(Cars->at(car)); });
}

// Without a value for special, both ordinary and special paints are kept.
Indexes Customization::GetPaints(int car, std::optional<bool> special) {
    const auto& paints = Cars->at(car).bodies;
    return IndexesWhere(paints, [&](int paint) { return !special || paints[paint].isSpecial == *special; });
}

Indexes Customization::GetLockedPaints(int car, std::optional<bool> special) {
    return PaintsWhere(false, car, special);
}
Indexes Customization::GetUnlockedPaints(int car, std::optional<bool> special) {
    return PaintsWhere(true, car, special);
}

// A car with no matching paint still gets its key, with an empty list.
std::map<int, Indexes> Customization::GetAllPaints(bool special) {
    std::map<int, Indexes> paints;
    for (int car = 0; car < CarCount(); ++car) paints[car] = GetPaints(car, special);
    return paints;
}

Indexes Customization::GetUnlockedWheels(int car) {
    return IndexesWhere(*Wheels, [&](int wheel) { return Owns(car, kWheel, wheel); });
}

// If two rows share the sprite, the first one wins.
int Customization::GetWheelIndex(const Sprite& wheel) {
    const auto row = std::ranges::find(*Wheels, wheel, &WheelData::wheel);
    return row == Wheels->end() ? -1 : static_cast<int>(row - Wheels->begin());
}

// Only the paint index has a fallback here; the car index must be a valid one.
Sprite Customization::GetPaint(int car, int paint) { return RowOrFirst(Cars->at(car).bodies, paint).paint; }
Sprite Customization::GetWheel(int wheel) { return RowOrFirst(*Wheels, wheel).wheel; }

}  // namespace zentrail
