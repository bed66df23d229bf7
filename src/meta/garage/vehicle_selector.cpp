#include "meta/garage/vehicle_selector.h"

#include "engine/storage/prefs.h"
#include "foundation/keys.h"

namespace zentrail {

bool vehicle_selector::is_lock(int real_index) { return Prefs::GetInt(keys::Car(real_index)) == 0; }

int vehicle_selector::last_show_index() { return Prefs::GetInt(keys::kLastShownCar); }
void vehicle_selector::set_last_show_index(int garageIndex) { Prefs::SetInt(keys::kLastShownCar, garageIndex); }

}  // namespace zentrail
