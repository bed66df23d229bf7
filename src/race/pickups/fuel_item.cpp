/*
 * Drops a fuel can to the ground, then waits for a touch and pays out in the following frame step.
 * It belongs to no group, so its trigger goes on at once.
 */
#include "race/pickups/fuel_item.h"

#include <fmt/core.h>

#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/effect_earning.h"
#include "race/game_manager.h"
#include "race/screens/play_gui.h"

namespace zentrail {

std::string fuel_item::ToString() const { return fmt::format("[fuel_item: {}]", count_use); }

void fuel_item::OnFrame() {
    if (IsTaken()) return PayOut();
    if (is_init_spawn) return;
    SettleOnGround(DISTANCE_Y_VS_GROUND);
    // Must follow `SettleOnGround`, which switches the trigger off.
    trigger->SetEnabled(true);
}

void fuel_item::PayOut() {
    set_active(false);
    SoundManager::play_scale(&SoundManager::refuel, 2);
    const int amount = RoundToInt(GameManager::Instance->fuel_need());
    effect_earning::spawn_sprite(effect_earning::TYPE::FUEL, object(), play_GUI::Instance->fuel_icon, amount);
}

}  // namespace zentrail
