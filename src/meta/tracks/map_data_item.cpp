/*
 * Derives a track's state from its prices, the player's level and Prefs, and fills its button to
 * match. Nothing about ownership is cached, so set_data can be called again after any change. Only
 * the search for the best run's car is limited to once.
 */
#include "meta/tracks/map_data_item.h"

#include "engine/core/tables.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "meta/customization/customizer.h"
#include "meta/tracks/map_button.h"
#include "meta/tracks/map_data.h"
#include "meta/wallet/money_handler.h"
#include "online/ghosts/ghost_data.h"
#include "online/ghosts/ghost_manager.h"
#include "race/game_manager.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail {

bool map_data_item::IsUnlocked() const { return coinPrice == 0 || Prefs::GetInt(keys::BoughtLevel(level_index)) == 1; }

bool map_data_item::ShouldShowUnlockMessage() const {
    return IsUnlocked() && Prefs::GetInt(keys::ShownGratsLevel(level_index)) == 0;
}

// The level alone never opens a priced track; it only makes the coin offer available.
bool map_data_item::IsReadyToUnlock() const { return !IsUnlocked() && MoneyHandler::Level() >= minLevelToPlay; }

std::string map_data_item::RecordingNameForLevel() const {
    return GameModeManager::RecordingNameFor(GameManager::LevelName(level_index));
}

void map_data_item::set_data(const map_data& md) {
    if (!IsUnlocked()) {
        button->InitLocked(name, level_index, minLevelToPlay, coinPrice);
        return;
    }
    // The first fill of an open track looks for the car. Later fills pass null, which leaves the
    // car already on the button in place. A locked track returns above, so its look is still to
    // come once it is bought.
    Object* last_car = std::exchange(has_looked_for_record_, true) ? nullptr : MakeLastCar(md);
    button->InitUnlocked(name, level_index, GameManager::GetLevelStars(level_index),
                         Prefs::GetInt(keys::BestDistance(level_index)), last_car);
    button->unlock_notice->SetActive(ShouldShowUnlockMessage());
}

Object* map_data_item::MakeLastCar(const map_data& md) const {
    if (!GhostManager::RecordExists(RecordingNameForLevel())) return nullptr;
    const std::optional<GhostData> record = GhostManager::Load(RecordingNameForLevel());
    // A record may fail to load, or name a car that has no thumbnail here; the button then gets no
    // car.
    if (!record || !IsIndexOf(record->car, md.car_thumbnails)) return nullptr;

    Object& thumbnail = Scenes::Instantiate(md.car_thumbnails[record->car]);
    thumbnail.Get<Customizer>().Initialize(record->car, record->paint, record->wheel);
    return &thumbnail;
}

}  // namespace zentrail
