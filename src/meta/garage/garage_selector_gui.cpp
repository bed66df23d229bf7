/*
 * Keeps the garage strip in step with car ownership and the player's level. Showing the garage
 * redraws locks and tags and then listens for coin and XP changes; hiding it stops the listening.
 * The static unlock checks work on the home screen's list, which need not be the one that Instance
 * returns.
 */
#include "meta/garage/garage_selector_gui.h"

#include "engine/scene/scenes.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/vehicle_selector.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "services/analytics/analytics.h"

namespace zentrail {

// The lock is looked up by the in-game index, which is separate from the position in the strip.
bool garage_selector_GUI::Item::is_lock() const { return vehicle_selector::is_lock(garageCar->IngameIndex()); }
bool garage_selector_GUI::Item::ShowCoinPrice() const { return MoneyHandler::Level() >= levelRequired; }
void garage_selector_GUI::Item::UpdatePriceTag() const { priceTag->Init(levelRequired, coinPrice, ShowCoinPrice()); }

garage_selector_GUI* garage_selector_GUI::Instance() {
    // The scene is searched only while the cached reference is empty.
    if (!instance_) instance_ = Scenes::Find<garage_selector_GUI>();
    return instance_.Get();
}

garage_selector_GUI& garage_selector_GUI::OfHome() {
    return HomeManager::Instance->vehiclePanel->Get<garage_selector_GUI>();
}

bool garage_selector_GUI::is_available_for_unlock_all() {
    // The count is tested first because at(0) throws on an empty list.
    return OfHome().CarCount() > 0 && is_available_for_unlock(0);
}

bool garage_selector_GUI::is_available_for_unlock(int index) {
    Item& item = OfHome()._item.at(index);
    // Gives the item its position even if LoadItemInfor has not run on this list yet.
    item.index_temp = index;
    return item.is_available_for_unlock();
}

void garage_selector_GUI::destroy_badge_sign(badge_sign& badge) { badge.Destroy(); }

void garage_selector_GUI::LoadItemInfor() {
    for (int index = 0; Item & item : _item) {
        const bool is_locked = item.is_lock();
        // Purchases pass this position to vehicle_selector, so it must match the order of the
        // list.
        item.index_temp = index++;
        item.lockMask->SetActive(is_locked);
        // The two pictures are siblings of the mask and are found by exact name, so renaming them
        // in the scene would stop the switch.
        for (Object* part : item.lockMask->Parent()->Children()) {
            if (part->name == kOwnedLook) part->SetActive(!is_locked);
            if (part->name == kLockedLook) part->SetActive(is_locked);
        }
    }
}

// The amount is unused; the parameter lets the method be registered directly for both events.
void garage_selector_GUI::UpdateTags(int /*amount*/) const {
    for (const Item& item : _item) item.UpdatePriceTag();
}

void garage_selector_GUI::OnEnable() {
    if (!instance_) instance_ = this;
    Analytics::Log("garage");
    // A login may have brought cars from the server since the garage was last open.
    LoadItemInfor();
    // Needed besides the listeners, since changes made while the garage was hidden did not reach
    // it.
    UpdateTags(0);
    MoneyHandler::OnCoinsChanged->Add(*this, &garage_selector_GUI::UpdateTags);
    MoneyHandler::OnXPChanged->Add(*this, &garage_selector_GUI::UpdateTags);
}

void garage_selector_GUI::OnDisable() {
    MoneyHandler::OnCoinsChanged->Remove(*this);
    MoneyHandler::OnXPChanged->Remove(*this);
}

}  // namespace zentrail
