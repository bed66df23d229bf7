/*
 * Shows the paint shop's choices and passes clicks on. Initialize gives a button its look and
 * index, OnClick hands that index to the manager as the new preview, and the manager answers
 * through SetState with the marks to show.
 */
#include "meta/customization/choice_buttons.h"

#include "foundation/sound/sound_manager.h"
#include "meta/customization/customization_manager.h"

namespace zentrail {

void ChoiceButton::SetState(bool unlocked, bool active, bool inCart) const {
    // At most one of the three marks shows, and being worn outranks being in the cart. An unowned
    // item in the cart loses its lock but keeps its price tag.
    lockGO->SetActive(!unlocked && !active && !inCart);
    checkMarkGO->SetActive(active);
    cartGO->SetActive(inCart && !active);
    price_tag->SetActive(!unlocked);
}

void ColorButton::Initialize(Color color, int paint, bool unlocked, bool active, bool inCart) {
    colorImage->color = color;
    index = paint;
    SetState(unlocked, active, inCart);
}

void ColorButton::OnClick() const {
    CustomizationManager::Instance->ChangePreviewPaint(index);
    SoundManager::play_scale(&SoundManager::upgrade, 1);
}

void WheelButton::Initialize(const Sprite& sprite, int wheel, bool unlocked, bool active, bool inCart) {
    wheelImage->sprite = sprite;
    index = wheel;
    SetState(unlocked, active, inCart);
}

void WheelButton::OnClick() const {
    CustomizationManager::Instance->ChangePreviewWheels(index);
    SoundManager::play_scale(&SoundManager::upgrade, 1);
}

void ButtonToggle::SetSelected() const {
    image0->color = selectedState0;
    image1->color = selectedState1;
}

void ButtonToggle::SetNormal() const {
    image0->color = normalState0;
    image1->color = normalState1;
}

}  // namespace zentrail
