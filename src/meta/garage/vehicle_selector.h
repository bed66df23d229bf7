#pragma once

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "meta/garage/garage_selector_gui.h"

namespace zentrail {

class CarBuyConfirm;

/// The garage's strip of cars. The one in the middle is the selected car, which the whole game reads from here.
class vehicle_selector : public Component {
public:
    /// A drag within this share of the screen's width and these seconds is a flick.
    static constexpr float PERCENT_SHORT_DRAG = 0.1f;
    static constexpr float TIME_SHORT_DRAG = 0.25f;

    /// The name of the child that is the strip.
    static constexpr auto kStripName = "LevelRoot";

    /// The selected car's position in the strip, and the number that races and saved values know it by.
    static inline Static<int> SelectedCarGarage;
    static inline Static<int> SelectedCarIngame;

    /// Empty until the garage has been opened in this scene.
    static inline Ref<vehicle_selector> Instance;
    static inline Static<bool> hasUnlockedAllByCheat;

    Ref<Object> upgrade_panel;
    Ref<Object> unlock_btn;

    /// Shown with the unlock button, in the upgrade panel's place; may be empty.
    Ref<Object> locked_panel;
    Ref<CarBuyConfirm> confirmPanel;

    float begin_drag_x = 0;
    float end_drag_x = 0;
    double begin_drag_time = 0;
    double end_drag_time = 0;

    /// Takes an in-game index.
    static bool is_lock(int real_index);

    /// The garage index of the car that was shown last, in this run or an earlier one.
    static int last_show_index();
    static void set_last_show_index(int garageIndex);

    /// Leaves the strip where it is.
    void SelectVehicle(int garageIndex);
    garage_selector_GUI::Item& select_vehicle(int real_index) const;
    void show_item(int garageIndex, int ingameIndex);

    void OpenBuyConfirmPanel(int garageIndex);
    void buy_vehicle_action(int garageIndex) { Buy(garageIndex, false); }
    void buy_vehicle_action_bars(int garageIndex) { Buy(garageIndex, true); }

    void OnBeginDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    garage_selector_GUI& List() const { return object().Get<garage_selector_GUI>(); }
    Object& Strip() const;

    void show_item_work(int garageIndex);
    void show_item_work(int garageIndex, int ingameIndex);
    void show_top_modules(int garageIndex, int ingameIndex);

    /// The garage index that the drag which has just ended asks for; it may lie one beyond either end.
    int DraggedTo() const;

    void Buy(int garageIndex, bool for_bars);
};

}  // namespace zentrail
