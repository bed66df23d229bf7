/*
 * Keeps each category's level under its own preference key per car, and reads it back within 0 to
 * kMaxLevel.
 */
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"

namespace zentrail {
namespace {

constexpr int kBalancedUpTo = 8;

}  // namespace

std::string UpgradeCar::LevelKey(Category category, int car) {
    constexpr std::array kKeys = {keys::EngineLevel, keys::WheelLevel, keys::SuspensionLevel, keys::ControlLevel};
    return kKeys.at(category)(car);
}

// A stored 25 is overwritten with 19; a negative value counts as 0 but stays in the preferences.
int UpgradeCar::GetLevel(Category category, int car) {
    const std::string key = LevelKey(category, car);
    if (Prefs::GetInt(key) > kMaxLevel) Prefs::SetInt(key, kMaxLevel);
    return std::max(Prefs::GetInt(key), 0);
}

int UpgradeCar::CurrentLevel(Category category) { return GetLevel(category, vehicle_selector::SelectedCarIngame); }

void UpgradeCar::SetCurrentLevel(Category category, int level) {
    Prefs::SetInt(LevelKey(category, vehicle_selector::SelectedCarIngame), level);
}

// With 9 against {8, 12} the answer is true; with 8 against {0, 0}, or 9 against {9, 12}, it is
// false. An empty list gives false.
bool UpgradeCar::check_unbalance(int upgrade_check_level, const std::vector<int>& list_upgrade_compare) {
    const auto is_low = [](int level) { return level <= kBalancedUpTo; };
    return !is_low(upgrade_check_level) && std::ranges::any_of(list_upgrade_compare, is_low);
}

bool UpgradeCar::is_fist_time_play() { return Prefs::GetInt(keys::kFirstPlay) == 0; }
void UpgradeCar::set_is_fist_time_play(bool is_first) { Prefs::SetInt(keys::kFirstPlay, is_first ? 0 : 1); }

}  // namespace zentrail
