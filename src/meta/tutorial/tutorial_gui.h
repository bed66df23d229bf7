#pragma once

#include "foundation/popups/popup_core.h"

namespace zentrail {

/// Explains the pedals in three pictures, and leads to the tutorial race.
class tutorial_GUI : public popup_core {
public:
    Ref<Object> group_gas_brake, group_gas_air, group_brake_air;
    Ref<Object> car_for_gas_air, car_for_brake_air;
    Ref<Object> close_btn;

    /// The pedals choose between the two steps in the air.
    bool is_active_control = false;
    bool is_step_1 = false;

    /// The tutorial race has been started once.
    static bool hasShown();
    static void set_hasShown(bool is_shown);

    /// Selects the tutorial track and the first car, for a race that the caller starts.
    static void SelectTutorialRace();
    static void load();

    void show_step_1();
    void show_step_2();
    void show_step_3();
    void gas();
    void brake();
    void refresh();
    void close_and_start_game();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowOnly(const Ref<Object>& group) const;
};

}  // namespace zentrail
