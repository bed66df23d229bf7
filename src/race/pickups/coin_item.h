#pragma once

#include <span>
#include <string>
#include <vector>

#include "race/pickups/pickup.h"

namespace zentrail {

class GameManager;

/// One coin of a formation.
class coin_item : public Pickup {
public:
    enum class TYPE { LINE_VERTICAL, LINE_HORIZONTAL, LINE_2, ZIG_ZAG };

    /// Metres from coin to coin along the road, and from the ground to the lowest row.
    static constexpr float DISTANCE_X = 4;
    static constexpr float DISTANCE_Y_VS_GROUND_DEFAULT = 1;
    static constexpr float DISTANCE_Y_SKY = 1.5f;

    TYPE type = TYPE::LINE_VERTICAL;
    float distance_Y_vs_ground = DISTANCE_Y_VS_GROUND_DEFAULT;

    /// It has settled, and its trigger has been switched on, in its present use.
    bool is_raycast = false;
    bool is_enable_collider2D = false;

    std::vector<Ref<coin_item>> list_items_in_group;

    /// Draws a formation and puts it on the road with coins from the manager's pool.
    static void random_setup(Vec3 start, GameManager& manager);

    /// Lays out the first `count` coins in a formation; any others stay at its start.
    static void spawn_items(Vec3 start, std::span<coin_item* const> coins, TYPE type, int count);

    /// The place of one of `count` coins: x from the formation's start, and y above the ground.
    static Vec2 PlaceInFormation(TYPE type, int index, int count);

    static GameManager* man();

    void renew() override;
    std::string ToString() const;

private:
    void OnFrame() override;
    bool CanBeTakenBy(const Collider& collector) const override;

    bool HasFormationSettled() const;
    void PayOut();
};

}  // namespace zentrail
