/*
 * Runs the paint shop for one car at a time. Open loads what the car wears and fills the paint
 * list; a click then changes the preview, which sets the selection and, for an item the car does
 * not own, the cart. The cart decides whether the player is offered Buy or Done; a completed
 * purchase and Done both put the selection on the car and end in Close, which saves and resets. If
 * coins are short, Buy hides the panel and leaves for the store, and OnFrame watches for the
 * return.
 */
#include "meta/customization/customization_manager.h"

#include "engine/core/log.h"
#include "engine/core/tables.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/customization/choice_buttons.h"
#include "meta/customization/customization.h"
#include "meta/customization/customizer.h"
#include "meta/home/home_manager.h"
#include "meta/wallet/money_handler.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

constexpr auto kPaint = Customization::kPaint;
constexpr auto kWheel = Customization::kWheel;

/// Hidden at once, so that the list does not hold both the old buttons and the new for a frame.
void Clear(Object& list) {
    for (Object* button : list.Children()) button->SetActive(false);
    list.DestroyChildren();
}

}  // namespace

void CustomizationManager::OnCreate() {
    Customization::Logging = logging;
    Instance = this;
    Customization::Cars = cars;
    Customization::Wheels = wheels;
    // When the file exists and the store is already loaded, neither branch runs, so a manager
    // created again keeps the store in memory.
    if (!Customization::FileExists()) {
        Customization::CreateDefaultFile(cars);
    } else if (!Customization::Loaded()) {
        Customization::Load(cars);
    }

    for (int index = 0; const CarData& car : cars) {
        for (const Ref<Customizer>& picture : {car.garageCustomizer, car.previewCustomizer})
            picture->Initialize(index, Customization::GetInt(car.carName, kPaint),
                                Customization::GetInt(car.carName, kWheel));
        ++index;
    }
    panel->SetActive(false);
    CloseBuyConfirm();
}

void CustomizationManager::Open(int car) {
    activeCarIndex = car;
    activeCarName = ActiveCar().carName;
    activePaint = Customization::GetInt(activeCarName, kPaint);
    activeWheel = Customization::GetInt(activeCarName, kWheel);
    for (const CarData& other : cars) other.previewCustomizer->object().SetActive(&other == &ActiveCar());

    LoadPaints();
    // While IsOpen() is false these two set the selection and the picture but return before
    // touching the buttons, so the call after them is needed to choose between Buy and Done.
    ChangePreviewPaint(activePaint);
    ChangePreviewWheels(activeWheel);
    UpdateFinishButtons();
    panel->SetActive(true);
}

bool CustomizationManager::Owns(std::string_view kind, int index) const {
    // An item without an entry gives kMissing, which is not 1 and so counts as not owned.
    return Customization::GetInt(activeCarName, Customization::CreateID(kind, index)) == 1;
}

void CustomizationManager::LoadPaints() {
    Clear(*paintButtonParent);
    colorButtons.clear();
    for (int index = 0; const CarData::PaintAndColor& paint : ActiveCar().bodies) {
        auto& button = Scenes::Instantiate(color_button_template, paintButtonParent.Get()).Get<ColorButton>();
        button.Initialize(paint.color, index, Owns(kPaint, index), index == activePaint, index == cartPaint);
        // Close leaves the selection at kNone, so on the next opening the samples show the worn
        // wheels; later they follow the wheels in the preview.
        button.sample->Initialize(activeCarIndex, index, selectedWheel == kNone ? activeWheel : selectedWheel);
        button.price_text->text = std::to_string(paint.coinPrice);
        colorButtons.emplace_back(button);
        ++index;
    }
    ShowList(true);
}

void CustomizationManager::LoadWheels() {
    Clear(*wheelButtonParent);
    wheelButtons.clear();
    for (int index = 0; const WheelData& wheel : wheels) {
        auto& button = Scenes::Instantiate(wheel_button_template, wheelButtonParent.Get()).Get<WheelButton>();
        button.Initialize(wheel.wheel, index, Owns(kWheel, index), index == activeWheel, index == cartWheel);
        button.price_text->text = std::to_string(wheel.coinPrice);
        wheelButtons.emplace_back(button);
        ++index;
    }
    ShowList(false);
}

void CustomizationManager::ShowList(bool of_paints) const {
    (of_paints ? colorButtonToggle : wheelButtonToggle)->SetSelected();
    (of_paints ? wheelButtonToggle : colorButtonToggle)->SetNormal();
    paintPanel->SetActive(of_paints);
    wheelPanel->SetActive(!of_paints);
    if (IsOpen()) UpdateFinishButtons();
}

void CustomizationManager::ChangePreviewPaint(int paint) {
    selectedPaint = paint;
    // The cart follows the last click: with paint 0 owned and 5 not, choosing 5 puts 5 in the
    // cart, and going back to 0 empties it again. An index outside the list, such as kMissing,
    // does not reach the cart either.
    cartPaint = IsIndexOf(paint, ActiveCar().bodies) && !Owns(kPaint, paint) ? paint : kNone;
    ActiveCar().previewCustomizer->ChangePaint(activeCarIndex, paint);
    if (!IsOpen()) return;
    UpdateFinishButtons();
    UpdateColorButtons();
}

void CustomizationManager::ChangePreviewWheels(int wheel) {
    selectedWheel = wheel;
    cartWheel = IsIndexOf(wheel, wheels) && !Owns(kWheel, wheel) ? wheel : kNone;
    ActiveCar().previewCustomizer->ChangeWheels(wheel);
    if (!IsOpen()) return;
    UpdateFinishButtons();
    UpdateWheelButtons();
}

void CustomizationManager::UpdateColorButtons() const {
    for (const Ref<ColorButton>& button : colorButtons)
        button->SetState(Owns(kPaint, button->index), button->index == activePaint, button->index == cartPaint);
}

void CustomizationManager::UpdateWheelButtons() const {
    for (const Ref<WheelButton>& button : wheelButtons)
        button->SetState(Owns(kWheel, button->index), button->index == activeWheel, button->index == cartWheel);
}

void CustomizationManager::UpdateFinishButtons() const {
    const bool is_cart_empty = cartPaint == kNone && cartWheel == kNone;
    buyButtonText->text = std::to_string(Total());
    // Done applies the selection without payment, so it shows only while the cart is empty.
    buyButton->SetActive(!is_cart_empty);
    doneButton->SetActive(is_cart_empty);
}

void CustomizationManager::ShowBuyConfirm() const {
    buyConfirmText->text = "Would you like to buy these items?";
    if (cartPaint != kNone) buyConfirmText->text += "\n-Paint";
    if (cartWheel != kNone) buyConfirmText->text += "\n-Wheels";
    buyConfirmPriceText->text = std::to_string(Total());
    buyConfirmPanel->SetActive(true);
}

void CustomizationManager::Buy() {
    const int total = Total();
    // A balance equal to the total is enough. With less, nothing is charged or granted, and the
    // cart stays filled for the return from the store.
    if (MoneyHandler::Coins() < total) {
        const char* refer = paintPanel->IsActive() ? "custom_paint" : "custom_wheel";
        StepAsideForStore();
        HomeManager::Instance->OpenStoreAt(HomeManager::kCoinPacksSection, refer, ui_helper::PLACE::GARAGE);
        return;
    }
    MoneyHandler::AddCoins(-total);
    shop_GUI::Instance->set_money_text(0, -total, 0);

    EventParameters bought = {{"car", activeCarName}};
    if (cartPaint != kNone) {
        Grant(kPaint, cartPaint);
        bought.emplace_back("paint", std::to_string(PaintPrice()));
    }
    if (cartWheel != kNone) {
        Grant(kWheel, cartWheel);
        bought.emplace_back("wheel", std::to_string(WheelPrice()));
    }
    // Applies the whole selection, not just the cart: a new paint bought while owned wheels are in
    // the preview changes both.
    ApplySelection();
    Analytics::Log("skinpurchased", bought);
    SoundManager::play_scale(&SoundManager::upgrade, 1);
    // This comes last, because Close saves what Grant and ApplySelection have only put in memory,
    // and then resets the cart and selection that the steps above read.
    Close();
}

void CustomizationManager::StepAsideForStore() {
    // Unlike Close, this leaves the cart and the selection alone, so ComeBackFromStore can offer
    // the same items again.
    isAwaitingCoins = true;
    CloseBuyConfirm();
    panel->SetActive(false);
}

// The home screen hides every panel before it shows the next one, so only the panel that is shown in the end tells
// whether the player has come back from the store or gone on elsewhere.
void CustomizationManager::OnFrame() {
    if (closeButton) closeButton->SetActive(!buyConfirmPanel->IsActive());
    if (!isAwaitingCoins) return;
    const HomeManager& home = *HomeManager::Instance;
    if (home.vehiclePanel->IsActive()) {
        ComeBackFromStore();
    } else if (!home.IAPPanel->IsActive()) {
        // Neither the vehicle panel nor the store is shown, so the pending purchase is dropped.
        // While the store alone is up, neither branch runs and the wait goes on.
        Close();
    }
}

// The purchase does not resume by itself: the confirmation is shown again, and Buy checks the
// balance anew.
void CustomizationManager::ComeBackFromStore() {
    isAwaitingCoins = false;
    panel->SetActive(true);
    UpdateFinishButtons();
    ShowBuyConfirm();
}

void CustomizationManager::Grant(std::string_view kind, int index) const {
    const std::string key = Customization::CreateID(kind, index);
    Customization::SetInt(activeCarName, key, 1);
    Log::Info("{} bought for {}", key, activeCarName);
}

// activePaint and activeWheel are not updated here; Open reads them from the store again. Both
// callers go on to Close, which does the saving.
void CustomizationManager::ApplySelection() const {
    Customization::SetInt(activeCarName, kPaint, selectedPaint);
    Customization::SetInt(activeCarName, kWheel, selectedWheel);
    ActiveCar().garageCustomizer->Initialize(activeCarIndex, selectedPaint, selectedWheel);
}

void CustomizationManager::Done() {
    ApplySelection();
    Close();
}

void CustomizationManager::Close() {
    isAwaitingCoins = false;
    CloseBuyConfirm();
    panel->SetActive(false);
    // The save also follows a cancelled visit, but a preview that was not applied never entered
    // the store and is forgotten with the reset below.
    Customization::Save();
    cartPaint = cartWheel = selectedPaint = selectedWheel = kNone;
}

void CustomizationCloser::OnDisable() {
    // The check keeps a shop that is not open from being saved and reset once more.
    if (CustomizationManager::IsOpen()) CustomizationManager::Instance->Close();
}

}  // namespace zentrail
