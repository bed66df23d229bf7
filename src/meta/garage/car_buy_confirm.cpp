/*
 * Fills the purchase question from a copy of the offered car, then hands that car's list position
 * to vehicle_selector and closes once a currency is chosen.
 */
#include "meta/garage/car_buy_confirm.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "meta/garage/vehicle_selector.h"

namespace zentrail {

void CarBuyConfirm::Initialize(const garage_selector_GUI::Item& offered) {
    car = offered;
    // Exactly one button is shown: with a required level of 5, a player at level 5 sees coins and
    // one at level 4 sees gold bars.
    coinButton->SetActive(car.ShowCoinPrice());
    barButton->SetActive(!car.ShowCoinPrice());
    coinButtonText->text = std::to_string(car.coinPrice);
    barButtonText->text = std::to_string(car.barPrice);
    messageText->text = car.ShowCoinPrice() ? unlockedText : fmt::format(lockedText, car.levelRequired);
}

void CarBuyConfirm::BuyForCoins() const {
    vehicle_selector::Instance->buy_vehicle_action(car.index_temp);
    Close();
}

void CarBuyConfirm::BuyForBars() const {
    vehicle_selector::Instance->buy_vehicle_action_bars(car.index_temp);
    Close();
}

}  // namespace zentrail
