#pragma once

#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace zentrail {

class CustomizationSetup;
class Customizer;

/// A wheel on the authoring screen; a click moves it to the other list.
class EditorCustomizationWheelItem : public Component {
public:
    Ref<Image> image;

    /// It sits in the list of assigned wheels.
    bool isSelectedItem = false;

    const Sprite& Wheel() const { return image->sprite; }
    void SetWheel(const Sprite& wheel) const { image->sprite = wheel; }

    void OnClick() const;
    void OnPointerEnter() const;
    void OnPointerExit() const;
};

/// A paint on the authoring screen.
class EditorCustomizationPaintButton : public Component {
public:
    Ref<Image> image;

    const Sprite& Paint() const { return image->sprite; }
    void SetPaint(const Sprite& paint) const { image->sprite = paint; }

    void OnClick() const;
};

/// The authoring screen on which each paint is given the wheels that suit it.
class EditorCustomizationMenu : public Component {
public:
    static inline Ref<EditorCustomizationMenu> Instance;

    CustomizationSetup& setup;
    Prefab wheel_item_template;
    Ref<Object> selectedContent, unselectedContent;
    std::vector<Ref<EditorCustomizationPaintButton>> paintButtons;

    /// By car id.
    std::vector<Ref<Customizer>> previews;

    int selectedCar = -1;
    Sprite selectedPaint;
    Ref<Customizer> activePreview;

    /// Both lists hold every wheel, and exactly one of its two tiles is shown.
    std::vector<Ref<EditorCustomizationWheelItem>> selectedWheelItems, unselectedWheelItems;

    explicit EditorCustomizationMenu(CustomizationSetup& edited) : setup(edited) {}

    /// Takes an image that shows one of the car's paints.
    void SelectCar(const Ref<Image>& car);
    void SelectPaint(const Sprite& paint);
    void UpdateSelection() const;
    void AddWheel(const Sprite& wheel) const;
    void RemoveWheel(const Sprite& wheel) const;
    void ShowWheel(const Sprite& wheel) const;
    void HideWheel() const { ShowWheel({}); }

private:
    void OnStart() override;

    EditorCustomizationWheelItem& MakeTile(const Sprite& wheel, bool is_selected) const;
};

}  // namespace zentrail
