/*
 * Carries out the layout, text and press changes behind the chainable calls of `Widget`. They work
 * on the bare object and look up its components, so one call suits labels, stacks and buttons
 * alike.
 */
#include "content/kit/widget.h"

#include "content/kit/button_face.h"
#include "engine/core/error.h"
#include "engine/ui/shortcut.h"
#include "engine/ui/stack.h"
#include "meta/widgets/button_helper.h"

namespace zentrail::kit::detail {

// The pivot stays in the middle, so that a widget pulses about its centre and flying icons aim for it.
void Place(Object& object, Vec2 anchor, Vec2 offset) {
    // The size is saved while the layout is reset, so `At` may follow `Size`.
    const Vec2 size = std::exchange(object.layout, {.anchor_min = anchor, .anchor_max = anchor, .size = {}}).size;
    object.SetLocalPosition(offset);
    Resize(object, size);
    // This overwrites an earlier `Aligned` at the left and right edges; a later one wins.
    if (auto* text = object.Find<Text>(); text != nullptr && !text->style.wrap) {
        if (anchor.x == 0) text->style.align = Align::Left;
        if (anchor.x == 1) text->style.align = Align::Right;
    }
}

void SetSize(Object& object, Vec2 size) {
    if (auto* stack = object.Find<Stack>()) stack->fits_children = false;
    Resize(object, size);
}

void Stretch(Object& object, Rect anchors, Margins margins) {
    // Offsets from the anchors, with y up. `AlongTop(112)` gives y from -112 to 0: height 112,
    // centre -56.
    const Rect offsets{{margins.left, margins.bottom}, {-margins.right, -margins.top}};
    object.layout = {.anchor_min = anchors.min, .anchor_max = anchors.max, .size = offsets.Size()};
    object.SetLocalPosition(offsets.Center());
    if (auto* stack = object.Find<Stack>()) stack->fits_children = false;
}

void SetFontSize(Object& object, float size) {
    Edit(object).Caption()->style.size = size;
    if (auto* face = object.Find<ButtonFace>()) face->font_size = size;
}

void AddShortcut(Object& object, Key key) { object.Add<Shortcut>(key); }

Button& MakePressable(Object& object) {
    // Further `OnClick` calls share the one button.
    if (auto* button = object.Find<Button>()) return *button;
    // An object without a graphic gets a clear image, so that the pointer has something to hit.
    auto* graphic = object.Find<Graphic>();
    (graphic != nullptr ? *graphic : object.Add<Image>(Color::Clear())).takes_pointer = true;
    object.Add<button_helper>();
    return object.Add<Button>();
}

Object& Part(const Object& object, std::string_view name) {
    Object* part = object.FindChild(name);
    if (part == nullptr) throw Error("{} has no part \"{}\"", object.Path(), name);
    return *part;
}

}  // namespace zentrail::kit::detail
