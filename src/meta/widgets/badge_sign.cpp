#include "meta/widgets/badge_sign.h"

#include <algorithm>

#include "foundation/effects/motion_effects.h"
#include "foundation/game_controller.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/tab_manager.h"
#include "meta/settings/settings_gui.h"
#include "meta/tracks/map_data.h"
#include "race/game_manager.h"

namespace zentrail {

namespace {

/// Nothing is advertised before the first race from the garage.
bool HasRaced() { return !UpgradeCar::is_fist_time_play(); }

}  // namespace

bool badge_sign::is_show() const {
    switch (type) {
        case TYPE::ALL:
        case TYPE::VIDEO:
            return true;
        case TYPE::SETTINGS:
        case TYPE::RATE:
            return !settings_GUI::rate_sm.is_reward() && GameManager::count_play_finish() > 4;
        case TYPE::MAP:
            return HasRaced() && map_data::is_available_for_unlock() && !tab_manager::is_map_active();
        case TYPE::MAP_ITEM:
            return HasRaced() && map_data::is_available_for_unlock();
        case TYPE::NO2:
            return game_controller::NO2_is_need_buy();
        case TYPE::GARAGE:
            return HasRaced() && !tab_manager::is_garage_active() &&
                   (garage_selector_GUI::is_available_for_unlock_all() || UpgradeCar::is_available_for_upgrade());
        case TYPE::GARAGE_UNLOCK:
            return HasRaced() && garage_selector_GUI::is_available_for_unlock(vehicle_selector::SelectedCarGarage);
        case TYPE::GARAGE_UPGRADE:
            return HasRaced() && UpgradeCar::is_available_for_upgrade();
        default:
            return false;
    }
}

void badge_sign::refresh() {
    if (!is_show()) {
        RemoveSign();
    } else if (!sign_UI) {
        sign_UI = resources_controller_v1::load_prefab_CLONE(prefabs::kBadge, &object(), true);
    }
}

void badge_sign::OnStart() {
    badge_sign_manager::add(object());
    refresh();
}

void badge_sign::OnDestroy() {
    RemoveSign();
    badge_sign_manager::remove(object());
}

void badge_sign::RemoveSign() {
    if (sign_UI) sign_UI->Destroy();
    sign_UI = nullptr;
}

badge_sign_manager* badge_sign_manager::Instance() {
    return share_GUI::Instance ? share_GUI::Instance->object().Find<badge_sign_manager>() : nullptr;
}

void badge_sign_manager::add(Object& owner) {
    auto& owners = share_GUI::Instance->object().GetOrAdd<badge_sign_manager>().owners_;
    if (std::ranges::count(owners, Ref<Object>(owner)) == 0) owners.emplace_back(owner);
}

void badge_sign_manager::remove(const Object& owner) {
    if (badge_sign_manager* manager = Instance()) std::erase(manager->owners_, &owner);
}

void badge_sign_manager::refresh_sign(badge_sign::TYPE type) {
    const badge_sign_manager* manager = Instance();
    if (manager == nullptr) return;
    for (const Ref<Object>& owner : manager->owners_) {
        auto* badge = owner->Find<badge_sign>();
        if (badge != nullptr && (type == badge_sign::TYPE::ALL || type == badge->type)) badge->refresh();
    }
}

void badge_sign_UI::OnFrame() {
    if (beat_.Strikes(time_beat + time_rest)) effect_zoom_v1::Pulse(object(), 1.1f, time_beat);
}

}  // namespace zentrail
