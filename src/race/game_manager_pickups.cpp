// The race manager's pools of coins and cans, and where it puts them.

#include "foundation/utilities/helper.h"
#include "race/game_manager.h"
#include "race/modes/track_markers.h"
#include "race/pickups/coin_item.h"
#include "race/pickups/fuel_item.h"

namespace zentrail {
namespace {

/// Hands out the first `amount` idle children of the pool, and new copies of the template for the rest.
template <class Item>
std::vector<Item*> TakeUnused(Object& pool, const Prefab& prefab, int amount) {
    std::vector<Item*> items;
    for (const Object* child : pool.Children()) {
        Item* item = child->Find<Item>();
        // Coins and cans hang under the same object, so a child of the other kind is passed over
        // here. Idle means disabled, and nothing in this function enables an item: the caller must
        // put it to use before asking again, or it is handed out twice.
        if (item != nullptr && !item->IsEnabled() && std::ssize(items) < amount) items.push_back(item);
    }
    while (std::ssize(items) < amount) items.push_back(&Scenes::Instantiate(prefab, &pool).Get<Item>());
    for (Item* item : items) {
        ++item->count_use;
        item->object().name = item->ToString();
    }
    return items;
}

}  // namespace

// Takes the can position nearest to x and moves a formation that is too close to 5 metres behind
// it. For x = 385 the can is at 400 and the gap of -15 lies within -21.2 and 5, so the result is
// 405; 370 and 410 stay as they are.
float GameManager::ClearOfFuelCans(float x) {
    const float can = fuelDistanceX * static_cast<float>(RoundToInt(x / fuelDistanceX));
    const bool is_in_the_way = x - can > -COIN_DISTANCE_X_MINIMUM && x - can < fuelDistanceForNotDuplicateVsCoin;
    return is_in_the_way ? can + fuelDistanceForNotDuplicateVsCoin : x;
}

int GameManager::get_random_COIN_DISTANCE_X() { return helper::random_not_duplicate(100, 130); }

fuel_item& GameManager::get_unuse_fuel() { return *TakeUnused<fuel_item>(object(), fuel, 1).front(); }

std::vector<coin_item*> GameManager::get_list_unuse_coin(int amount) {
    return TakeUnused<coin_item>(object(), coin, amount);
}

// Places at most one can and one formation per call. Cans stand at exact multiples of
// fuelDistanceX, which ClearOfFuelCans relies on. With the car at 0 the first can goes to 400 at
// once, and the next, at 800, follows when the car has passed 350.
void GameManager::PlacePickups() {
    if (IsPickupDue(last_pos_X_spawn_fuel)) {
        last_pos_X_spawn_fuel += fuelDistanceX;
        fuel_item& can = get_unuse_fuel();
        can.object().SetPosition({last_pos_X_spawn_fuel, HIGH_OF_SPAWN});
        can.renew();
    }
    if (IsPickupDue(last_pos_X_spawn_coin)) {
        last_pos_X_spawn_coin = ClearOfFuelCans(last_pos_X_spawn_coin + get_random_COIN_DISTANCE_X());
        coin_item::random_setup({last_pos_X_spawn_coin, HIGH_OF_SPAWN}, *this);
    }
}

bool GameManager::IsPickupDue(float last_x) const {
    // The player is tested first, since this is already asked before the car has reported itself.
    return player && last_x - player->Position().x < SPAWN_DISTANCE_VS_CAR && last_x < TrackEnd::Last().Position().x;
}

}  // namespace zentrail
