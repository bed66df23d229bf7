/*
 * Lays out groups of pooled coins and runs each coin through its use. `random_setup` places the
 * coins, tells each one who its group is and renews it. Every coin then drops to the ground in its
 * own frame step, but its trigger waits until the whole group has dropped. A touch only marks the
 * coin, and the next frame step pays out.
 */
#include "race/pickups/coin_item.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/utilities/helper.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/wallet/money_handler.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"

namespace zentrail {
namespace {

using TYPE = coin_item::TYPE;

constexpr float kRowStep = 2.25f;

struct Formation {
    TYPE type;
    int count;
};

Formation DrawFormation() {
    // Draws 1 to 3 give a row of four, 4 a stack, 5 to 7 a double row and 8 to 10 a zigzag.
    const int draw = helper::random_not_duplicate(1, 10);
    if (draw <= 3) return {TYPE::LINE_HORIZONTAL, 4};
    if (draw == 4) return {TYPE::LINE_VERTICAL, Random().Int(2, 4)};
    if (draw <= 7) return {TYPE::LINE_2, draw == 7 ? 4 : 3};
    return {TYPE::ZIG_ZAG, draw == 10 ? 5 : 3};
}

Vec2 Place(float column, int row) {
    // Row 0 is 1 m above the ground and row 1 is at 3.25 m.
    return {coin_item::DISTANCE_X * column, coin_item::DISTANCE_Y_VS_GROUND_DEFAULT + kRowStep * row};
}

}  // namespace

void coin_item::random_setup(Vec3 start, GameManager& manager) {
    const Formation formation = DrawFormation();
    const std::vector<coin_item*> coins = manager.get_list_unuse_coin(formation.count);
    spawn_items(start, coins, formation.type, formation.count);
    for (coin_item* coin : coins) {
        coin->list_items_in_group.assign(coins.begin(), coins.end());
        coin->renew();
    }
}

void coin_item::spawn_items(Vec3 start, std::span<coin_item* const> coins, TYPE type, int count) {
    for (int i = 0; i < std::ssize(coins); ++i) {
        const Vec2 place = i < count ? PlaceInFormation(type, i, count) : Place(0, 0);
        // Only x is laid out here. The height is kept for `SettleOnGround`, which casts its ray
        // down from this position, so `start` must lie above the road.
        coins[i]->object().SetPosition(start + Vec3(place.x, 0));
        coins[i]->type = type;
        coins[i]->distance_Y_vs_ground = place.y;
    }
}

Vec2 coin_item::PlaceInFormation(TYPE type, int index, int count) {
    // The two-row formations place their coins in pairs; one without a partner stays at the start.
    const int pair = index / 2;
    const bool is_odd = index % 2 == 1;
    switch (type) {
        case TYPE::LINE_VERTICAL:
            return Place(0, index);
        case TYPE::LINE_HORIZONTAL:
            return Place(index, 0);
        case TYPE::LINE_2:
            // Four coins make two columns, at x = 0 and 4, each with a low and a high coin.
            if (pair < count / 2) return Place(pair, is_odd ? 1 : 0);
            break;
        case TYPE::ZIG_ZAG:
            // Odd coins form the low row and even ones the high row between them: of five, the low
            // ones are at x = 0, 4 and 8, the high ones at 2 and 6.
            if (is_odd && index + 1 < count) return Place(pair + 1, 0);
            if (!is_odd && index > 0) return Place(pair - 0.5f, 1);
            break;
    }
    return Place(0, 0);
}

GameManager* coin_item::man() { return GameManager::Instance.Get(); }

void coin_item::renew() {
    // A flag left from the last use would let the new group count this coin as settled before it
    // has dropped.
    is_raycast = false;
    is_enable_collider2D = false;
    Pickup::renew();
}

std::string coin_item::ToString() const { return fmt::format("[coin_item: {}]", count_use); }

void coin_item::OnFrame() {
    if (IsTaken()) return PayOut();
    if (!is_init_spawn) {
        SettleOnGround(distance_Y_vs_ground);
        is_raycast = true;
    }
    // Coins that run before the last one to settle switch on a frame later.
    if (!is_enable_collider2D && HasFormationSettled()) {
        trigger->SetEnabled(true);
        is_enable_collider2D = true;
    }
}

bool coin_item::CanBeTakenBy(const Collider& collector) const {
    const auto* car = collector.object().FindInParents<CarController>();
    // Touches by a dead car, or by one past the finish line, leave the coin on the road.
    return car != nullptr && !car->IsDead() && !car->ReachedFinishLine();
}

bool coin_item::HasFormationSettled() const {
    // Also true for an empty group, so a coin without one can be taken as soon as it has settled.
    return std::ranges::all_of(list_items_in_group, [](const Ref<coin_item>& coin) { return coin->is_raycast; });
}

void coin_item::PayOut() {
    // Clears the taken mark and disables the coin first, so one touch pays once.
    set_active(false);
    const MoneyHandler::Effect& reward = *MoneyHandler::GetEffect("Coin");
    MoneyHandler::AddCoins(reward.coinAmount);
    MoneyHandler::AddExperience(reward.experience);
    if (const auto& wallet = shop_GUI::Instance) {
        effect_earning::spawn_sprite(effect_earning::TYPE::COIN, object(), wallet->icon_coin, reward.coinAmount);
        effect_earning::spawn_sprite(effect_earning::TYPE::EXP, object(), wallet->icon_exp, reward.experience);
    }
    SoundManager::Instance->coin_play_sound();
}

}  // namespace zentrail
