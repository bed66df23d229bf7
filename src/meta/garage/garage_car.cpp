/*
 * Passes clicks on a car tile to the selector, fills price tags and shows the selected car's
 * preview.
 */
#include "meta/garage/garage_car.h"

#include "engine/ui/text.h"
#include "meta/garage/vehicle_selector.h"

namespace zentrail {

void GarageCar::OnClick() const { vehicle_selector::Instance->show_item(garageIndex, ingameIndex); }

// UpdatePriceTag passes whether the player's level is high enough, so isUnlocked here does not
// mean that the car is owned.
void PriceTag::Init(int level, int coin, bool isUnlocked) const {
    coinText->text = std::to_string(coin);
    xpText->text = "LEVEL " + std::to_string(level);
    xpObject->SetActive(!isUnlocked);
}

void car_preview::OnEnable() {
    for (int index = 0; index < object().ChildCount(); ++index)
        object().Child(index).SetActive(index == vehicle_selector::SelectedCarGarage);
}

}  // namespace zentrail
