#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"
#include "meta/customization/car_data.h"

namespace zentrail {

class ButtonToggle;
class ColorButton;
class Text;
class WheelButton;

/// The garage's paint and wheel shop. It publishes the tables and loads the records, so its object is always active.
class CustomizationManager : public Component {
public:
    using CarData = zentrail::CarData;
    using WheelData = zentrail::WheelData;

    static constexpr int kNone = -1;

    static inline Ref<CustomizationManager> Instance;

    bool logging = false;
    Ref<Object> panel;
    Ref<Object> buyConfirmPanel;
    /// Hidden while the question stands in front of the shop, so that only the question offers a way out.
    Ref<Object> closeButton;
    Ref<Text> buyConfirmText, buyConfirmPriceText;
    Ref<Object> buyButton, doneButton;
    Ref<Text> buyButtonText;

    Ref<Object> paintPanel, paintButtonParent, wheelPanel, wheelButtonParent;
    Prefab color_button_template, wheel_button_template;
    Ref<ButtonToggle> colorButtonToggle, wheelButtonToggle;

    std::vector<WheelData> wheels;
    std::vector<CarData> cars;

    int activeCarIndex = kNone;
    std::string activeCarName;

    /// What the car wore when the panel opened, what the preview shows, and what of that is not owned yet.
    int activePaint = kNone, activeWheel = kNone;
    int selectedPaint = kNone, selectedWheel = kNone;
    int cartPaint = kNone, cartWheel = kNone;

    std::vector<Ref<ColorButton>> colorButtons;
    std::vector<Ref<WheelButton>> wheelButtons;

    /// Set while the store, opened for want of coins, stands in front of the shop, which keeps its cart meanwhile.
    bool isAwaitingCoins = false;

    static bool IsOpen() { return Instance && Instance->panel->IsActiveInHierarchy(); }

    /// Takes an in-game index.
    void Open(int car);
    void LoadPaints();
    void LoadWheels();
    void ChangePreviewPaint(int paint);
    void ChangePreviewWheels(int wheel);

    void ShowBuyConfirm() const;
    void CloseBuyConfirm() const { buyConfirmPanel->SetActive(false); }
    void Buy();
    void Done();
    void Close();

    void UpdateFinishButtons() const;
    void UpdateColorButtons() const;
    void UpdateWheelButtons() const;

    /// For authors; the game never calls these.
    void SetDefaultPaintPrices();
    void SetDefaultWheelPrices();
    void MarkSpecialPaints();

private:
    void OnCreate() override;
    void OnFrame() override;

    const CarData& ActiveCar() const { return cars.at(activeCarIndex); }
    bool Owns(std::string_view kind, int index) const;
    void ShowList(bool of_paints) const;

    /// Of what is in the cart.
    int PaintPrice() const { return cartPaint == kNone ? 0 : ActiveCar().bodies[cartPaint].coinPrice; }
    int WheelPrice() const { return cartWheel == kNone ? 0 : wheels[cartWheel].coinPrice; }
    int Total() const { return PaintPrice() + WheelPrice(); }

    /// Hides the shop and its question in front of the store, and brings them back when the garage is shown again.
    void StepAsideForStore();
    void ComeBackFromStore();

    void Grant(std::string_view kind, int index) const;
    void ApplySelection() const;
};

/// Closes the paint shop when its own object, the garage, is hidden.
class CustomizationCloser : public Component {
private:
    void OnDisable() override;
};

}  // namespace zentrail
