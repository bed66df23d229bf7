/*
 * Runs the screen on which wheels are assigned to paints. Choosing a car brings up its paints and
 * preview, choosing a paint shows its wheels, and clicking a wheel edits the setup and refreshes
 * both lists. Tiles and paint buttons reach the menu through Instance, which OnStart sets, so they
 * must not be used before that.
 */
#include "meta/customization/editor_customization_menu.h"

#include "engine/core/log.h"
#include "meta/customization/customization_setup.h"
#include "meta/customization/customizer.h"

namespace zentrail {

// The tile itself does not change lists. The menu edits the assignment, then hides this tile and
// shows its twin in the other list.
void EditorCustomizationWheelItem::OnClick() const {
    if (isSelectedItem) {
        EditorCustomizationMenu::Instance->RemoveWheel(Wheel());
    } else {
        EditorCustomizationMenu::Instance->AddWheel(Wheel());
    }
}

// Hovering changes only the preview, not the assignment. Leaving passes an empty sprite, which
// switches the preview's wheel images off.
void EditorCustomizationWheelItem::OnPointerEnter() const { EditorCustomizationMenu::Instance->ShowWheel(Wheel()); }
void EditorCustomizationWheelItem::OnPointerExit() const { EditorCustomizationMenu::Instance->HideWheel(); }

void EditorCustomizationPaintButton::OnClick() const { EditorCustomizationMenu::Instance->SelectPaint(Paint()); }

void EditorCustomizationMenu::OnStart() {
    Instance = this;
    for (const Ref<Customizer>& preview : previews) preview->object().SetActive(false);
    // Both tiles of a wheel are made in the same pass, so they have the same index in the two
    // lists. UpdateSelection relies on this.
    for (const Sprite& wheel : setup.AllWheels()) {
        selectedWheelItems.emplace_back(MakeTile(wheel, true));
        unselectedWheelItems.emplace_back(MakeTile(wheel, false));
    }
    for (const auto& button : paintButtons) button->object().SetActive(false);
}

// Tiles start hidden, since which of the two belongs on screen is known only once a paint is
// selected.
EditorCustomizationWheelItem& EditorCustomizationMenu::MakeTile(const Sprite& wheel, bool is_selected) const {
    Object& copy = Scenes::Instantiate(wheel_item_template, (is_selected ? selectedContent : unselectedContent).Get());
    copy.name = wheel.Name();
    copy.SetActive(false);
    auto& tile = copy.Get<EditorCustomizationWheelItem>();
    tile.isSelectedItem = is_selected;
    tile.SetWheel(wheel);
    return tile;
}

// The sprite on the image is the key to the car's id, and the id is also the position of its
// preview. With 3 paints and 5 buttons, buttons 0 to 2 are filled and 3 and 4 hidden; paints
// beyond the last button are not shown.
void EditorCustomizationMenu::SelectCar(const Ref<Image>& car) {
    selectedCar = setup.GetID(car->sprite);
    const std::vector<Sprite> paints = setup.GetPaintsForID(selectedCar);
    for (std::size_t index = 0; index < paintButtons.size(); ++index) {
        paintButtons[index]->object().SetActive(index < paints.size());
        if (index < paints.size()) paintButtons[index]->SetPaint(paints[index]);
    }
    for (int id = 0; id < std::ssize(previews); ++id) {
        previews[id]->object().SetActive(id == selectedCar);
        if (id != selectedCar) continue;
        // Must be set before SelectPaint, which draws the paint on the active preview.
        activePreview = previews[id];
        SelectPaint(car->sprite);
    }
}

void EditorCustomizationMenu::SelectPaint(const Sprite& paint) {
    selectedPaint = paint;
    activePreview->ChangePaint(paint);
    UpdateSelection();
}

void EditorCustomizationMenu::UpdateSelection() const {
    if (!selectedPaint) return;
    // A paint without a skin counts as having no wheels, so every wheel appears as unassigned.
    const std::vector<Sprite> assigned = setup.GetSelectedWheels(selectedPaint).value_or(std::vector<Sprite>());
    for (std::size_t index = 0; index < selectedWheelItems.size(); ++index) {
        const bool is_assigned = std::ranges::count(assigned, selectedWheelItems[index]->Wheel()) > 0;
        selectedWheelItems[index]->object().SetActive(is_assigned);
        unselectedWheelItems[index]->object().SetActive(!is_assigned);
    }
}

void EditorCustomizationMenu::AddWheel(const Sprite& wheel) const {
    Log::Info("add wheel: {}", wheel.Name());
    // The tiles are redrawn from the setup, not from the click, so they show what was really
    // stored.
    setup.AddWheel(selectedPaint, wheel);
    UpdateSelection();
}

void EditorCustomizationMenu::RemoveWheel(const Sprite& wheel) const {
    Log::Info("remove wheel: {}", wheel.Name());
    setup.RemoveWheel(selectedPaint, wheel);
    UpdateSelection();
}

void EditorCustomizationMenu::ShowWheel(const Sprite& wheel) const {
    // There is no active preview until a car with one has been selected.
    if (activePreview) activePreview->ChangeWheels(wheel);
}

}  // namespace zentrail
