/*
 * Moves the strip to a car, makes it the selected one and shows either its upgrade panel or its
 * unlock button. Opening the garage and ending a drag both lead to show_item_work, which places
 * the strip and sets the selection before show_top_modules reads the lock. The garage index is the
 * place in the strip, while the in-game index keys the stored ownership, so mixing them up touches
 * another car. Buy takes the money, stores the ownership and then draws the panels again.
 */
#include "meta/garage/vehicle_selector.h"

#include "engine/core/log.h"
#include "engine/core/tables.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/effects/reveal_effects.h"
#include "foundation/keys.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/cheats/cheat_controller.h"
#include "meta/garage/car_buy_confirm.h"
#include "meta/garage/garage_car.h"
#include "meta/garage/strip_view.h"
#include "meta/home/home_gui.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "meta/widgets/badge_sign.h"
#include "online/account/user_manager.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

void PopIn(Object& module) {
    module.SetActive(true);
    module.Child(0).GetOrAdd<effect_popup_show>();
}

}  // namespace

bool vehicle_selector::is_lock(int real_index) { return Prefs::GetInt(keys::Car(real_index)) == 0; }

int vehicle_selector::last_show_index() { return Prefs::GetInt(keys::kLastShownCar); }
void vehicle_selector::set_last_show_index(int garageIndex) { Prefs::SetInt(keys::kLastShownCar, garageIndex); }

void vehicle_selector::OnEnable() {
    Instance = this;
    confirmPanel->Close();
    // Goes past show_item, which would skip this car because it is already stored as the last
    // shown.
    show_item_work(last_show_index());
}

void vehicle_selector::OnStart() {
    if (CheatController::UnlockVehicles && !hasUnlockedAllByCheat) {
        for (int car = 0; car < List().CarCount(); ++car) Prefs::SetInt(keys::Car(car), 1);
        List().LoadItemInfor();
        hasUnlockedAllByCheat = true;
    }
    show_item_work(last_show_index());
}

// The store can open by itself, and a purchase made over it would bring up the upgrade panel there.
void vehicle_selector::OnDisable() {
    if (confirmPanel) confirmPanel->Close();
}

Object& vehicle_selector::Strip() const { return *Ref<Object>(object().FindChild(kStripName)); }

// Despite the parameter's name this takes a garage index, a position in the list; `at` throws
// outside it.
garage_selector_GUI::Item& vehicle_selector::select_vehicle(int real_index) const {
    return List()._item.at(real_index);
}

void vehicle_selector::SelectVehicle(int garageIndex) {
    SelectedCarGarage = garageIndex;
    if (object().Find<garage_selector_GUI>() == nullptr) {
        SelectedCarGarage = SelectedCarIngame = 0;
    } else if (!IsIndexOf(garageIndex, List()._item)) {
        Log::Error("Garage index is out of range: {}", garageIndex);
    } else {
        SelectedCarIngame = select_vehicle(garageIndex).garageCar->IngameIndex();
    }
}

void vehicle_selector::show_item(int garageIndex, int ingameIndex) {
    if (garageIndex != last_show_index()) show_item_work(garageIndex, ingameIndex);
}

void vehicle_selector::show_item_work(int garageIndex) {
    const int last = List().CarCount() - 1;
    // A flick beyond an end is brought back here: with five cars, -1 becomes 0 and 5 becomes 4. A
    // stored index is held to the list in the same way.
    garageIndex = std::clamp(garageIndex, 0, last);
    show_item_work(garageIndex, std::clamp(select_vehicle(garageIndex).garageCar->IngameIndex(), 0, last));
}

void vehicle_selector::show_item_work(int garageIndex, int ingameIndex) {
    set_last_show_index(garageIndex);
    Object& strip = Strip();
    // With five cars and two spacers, car 0 needs an offset of (3 - 1) * 800 = 1600, and car 2 in
    // the middle needs 0.
    strip.SetLocalPosition({StripView::Centered(strip.ChildCount(), garageIndex).offset, strip.LocalPosition().y});
    if (SoundManager::Instance) SoundManager::Instance->swipe_sound();
    SelectedCarGarage = garageIndex;
    SelectedCarIngame = ingameIndex;
    show_top_modules(garageIndex, ingameIndex);
}

void vehicle_selector::show_top_modules(int garageIndex, int ingameIndex) {
    badge_sign_manager::refresh_sign(badge_sign::TYPE::ALL);
    upgrade_panel->SetActive(false);
    unlock_btn->SetActive(false);
    if (locked_panel) locked_panel->SetActive(is_lock(ingameIndex));
    if (!is_lock(ingameIndex)) {
        PopIn(*upgrade_panel);
        return;
    }
    PopIn(*unlock_btn);
    // Replaced, not added: otherwise one press would also open the panel for cars shown earlier.
    unlock_btn->Get<Button>().ReplaceListeners(*this, [this, garageIndex] {
        analytics_v3::log("garage", "press_unlock", std::to_string(garageIndex));
        OpenBuyConfirmPanel(garageIndex);
    });
}

void vehicle_selector::OnBeginDrag(Vec2 pointer) {
    begin_drag_x = pointer.x;
    begin_drag_time = Time::Now();
    upgrade_panel->SetActive(false);
    home_GUI::Instance->show_NO2(false);
}

void vehicle_selector::OnEndDrag(Vec2 pointer) {
    // The back key can close the garage under the finger; its panels must not come up over the next screen.
    if (!IsActiveAndEnabled()) return;
    end_drag_x = pointer.x;
    end_drag_time = Time::Now();
    home_GUI::Instance->show_NO2(true);
    // Stops leftover scrolling, which could carry the strip away from the place set next.
    // DraggedTo still sees the old last_show_index, since its result is worked out before
    // show_item_work stores the new one.
    object().Get<ScrollView>().StopMovement();
    show_item_work(DraggedTo());
}

// Dragging right brings in the car on the left, hence the lower index. On a screen 1920 wide, 150
// to the right in 0.2 seconds is a flick: if the strip still chooses car 3, the answer is 2. If
// the strip already chooses a new car, that one is taken, so that the flick does not add a second
// step.
int vehicle_selector::DraggedTo() const {
    const bool moved_right = begin_drag_x < end_drag_x;
    const int chosen = StripView{Strip().ChildCount(), Strip().LocalPosition().x}.ChosenCar(moved_right);
    const bool is_flick = end_drag_time - begin_drag_time < TIME_SHORT_DRAG &&
                          std::abs(end_drag_x - begin_drag_x) < PERCENT_SHORT_DRAG * Screen::Size().x &&
                          chosen == last_show_index();
    analytics_v3::log("garage", is_flick ? "short_drag" : "drag", moved_right ? "L_R" : "R_L");
    if (!is_flick) return chosen;
    return moved_right ? chosen - 1 : chosen + 1;
}

void vehicle_selector::OpenBuyConfirmPanel(int garageIndex) {
    confirmPanel->Initialize(select_vehicle(garageIndex));
    confirmPanel->object().SetActive(true);
}

void vehicle_selector::Buy(int garageIndex, bool for_bars) {
    const garage_selector_GUI::Item& car = select_vehicle(garageIndex);
    const int price = for_bars ? car.barPrice : car.coinPrice;
    if ((for_bars ? MoneyHandler::Bars() : MoneyHandler::Coins()) < price) {
        // Nothing has changed yet when the store opens; a balance equal to the price is enough to
        // buy.
        HomeManager::Instance->OpenStoreAt(HomeManager::kOffersSection, "Car", ui_helper::PLACE::GARAGE);
        return;
    }
    // Comes first because the ownership key below is built from SelectedCarIngame.
    SelectVehicle(garageIndex);
    MoneyHandler::AddMoney(for_bars ? MoneyHandler::MoneyType::Bars : MoneyHandler::MoneyType::Coins, -price);
    Prefs::SetInt(keys::Car(SelectedCarIngame), 1);
    Analytics::Log(fmt::format("Car{}_unlock", garageIndex));
    shop_GUI::Instance->set_money_text(for_bars ? -price : 0, for_bars ? 0 : -price, 0);

    // The ownership is stored by now, so show_top_modules brings up the upgrade panel in place of
    // the button.
    List().LoadItemInfor();
    show_top_modules(garageIndex, SelectedCarIngame);
    SoundManager::play_scale(&SoundManager::upgrade, 1);
    analytics_v3::log("garage", "unlock_success", std::to_string(garageIndex));
    if (UserManager::Instance) UserManager::Instance->UpdateUser();
}

}  // namespace zentrail
