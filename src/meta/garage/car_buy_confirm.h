#pragma once

#include "meta/garage/garage_selector_gui.h"

namespace zentrail {

class Text;

/// Offers a car for coins, or for gold bars while the player's level is too low.
class CarBuyConfirm : public Component {
public:
    static constexpr auto unlockedText = "Unlock this car for coins now!";
    static constexpr auto lockedText = "Wait until reach XP Level {0} or\n\nUnlock for golds now!";

    Ref<Object> coinButton, barButton;
    Ref<Text> coinButtonText, barButtonText, messageText;
    garage_selector_GUI::Item car;

    void Initialize(const garage_selector_GUI::Item& offered);
    void BuyForCoins() const;
    void BuyForBars() const;
    void Close() const { object().SetActive(false); }
};

}  // namespace zentrail
