#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrail {

class Customizer;

/// A button in one of the paint shop's two lists.
class ChoiceButton : public Component {
public:
    Ref<Object> lockGO, checkMarkGO, cartGO;

    /// Shown until the item is owned.
    Ref<Object> price_tag;
    Ref<Text> price_text;
    int index = 0;

    int Index() const { return index; }

    /// `active` is the item that the car wears.
    void SetState(bool unlocked, bool active, bool inCart) const;
};

/// The swatch of one paint.
class ColorButton : public ChoiceButton {
public:
    Ref<Image> colorImage;

    /// The car in this paint, on the wheels that the preview shows, for the sake of its pattern.
    Ref<Customizer> sample;

    void Initialize(Color color, int paint, bool unlocked, bool active, bool inCart);
    void OnClick() const;
};

/// The button of one wheel.
class WheelButton : public ChoiceButton {
public:
    Ref<Image> wheelImage;

    void Initialize(const Sprite& sprite, int wheel, bool unlocked, bool active, bool inCart);
    void OnClick() const;
};

/// Colours the two images of a tab button.
class ButtonToggle : public Component {
public:
    Ref<Image> image0, image1;
    Color normalState0, selectedState0, normalState1, selectedState1;

    void SetSelected() const;
    void SetNormal() const;
};

}  // namespace zentrail
