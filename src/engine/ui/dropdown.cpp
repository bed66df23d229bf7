/*
 * Shows a list of options over the interface and reports a changed choice. Opening adds an overlay
 * that fills the nearest canvas, catches clicks beside the list and holds one button per option. A
 * click on an option closes the overlay and then sets the value.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"

namespace zentrail {
namespace {

constexpr int kListSortingOrder = 1000;
constexpr float kListMargin = 16;

}  // namespace

void Dropdown::SetValue(int index) {
    // Without options the value and the caption stay as they are.
    if (options.empty()) return;
    const int previous = std::exchange(value_, std::clamp(index, 0, static_cast<int>(options.size()) - 1));
    if (caption) caption->text = options[value_];
    if (value_ != previous) on_change(value_);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    overlay_ = object().FindInParents<Canvas>()->object().AddChild("Dropdown overlay");
    overlay_->layout = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {}};
    overlay_->Add<Canvas>(kListSortingOrder);
    overlay_->Add<Image>(Color::Clear());
    overlay_->Add<Button>().OnClick(*this, &Dropdown::Close);

    Object& list = overlay_->AddChild("List");
    list.Add<Image>(list_background);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        add_option(list, options[index], index == value_).OnClick(*this, &Dropdown::Choose, index);
    }
    auto& column = list.Add<Stack>();
    column.columns = 1;
    column.spacing = {0, kListMargin / 2};
    column.padding = {kListMargin, kListMargin};
    // Comes before PlaceList, which reads the list's size.
    column.Arrange();
    PlaceList(list);
}

void Dropdown::Close() {
    if (IsOpen()) std::exchange(overlay_, {})->Destroy();
}

void Dropdown::Choose(int index) {
    // The overlay goes first, so listeners to on_change find the dropdown closed.
    Close();
    SetValue(index);
}

void Dropdown::PlaceList(Object& list) const {
    const Rect field = overlay_->ToWorld().Inverse()(object().WorldRect());
    const float height = list.Size().y;
    // With the overlay's bottom at -540, the field's at -400 and a list 200 high, -600 is too low
    // and the list goes above.
    const bool fits_below = field.min.y - height >= overlay_->LocalRect().min.y;
    list.SetLocalPosition({field.Center().x, fits_below ? field.min.y - height / 2 : field.max.y + height / 2});
}

}  // namespace zentrail
