#pragma once

#include <string>

#include "engine/scene/object.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {

class Text;

/// The root of the home screen: its level label, its nitro box, and the refresh of its lists and badges.
class home_GUI : public Component {
public:
    static inline Ref<home_GUI> Instance;

    Ref<Text> level_txt;
    Ref<Object> NO2_container, NO2_gold_icon;
    Ref<Text> NO2_amount_txt, NO2_price_txt;

    /// Takes down the loading popup that the scene before may have left up.
    static void clear_play_home();

    void refresh();
    void refresh_level();

    void show_NO2(bool status);

    /// Buys one nitro charge, or opens the store when the coins fall short.
    void buy_NO2();

    /// Clears the screen for a gift.
    static void show_popup_gift();
    void AwardDailyBonus(int amount, const std::string& dayString, int day, MoneyHandler::MoneyType moneyType);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Keeps the first root of the home screen's interface and destroys any other.
class GUI_manager : public Component {
public:
    static inline Ref<GUI_manager> Instance;

private:
    void OnCreate() override;
};

}  // namespace zentrail
