/*
 * Translates keys into the down, up and click events that handlers otherwise get from a pointer.
 * `Dispatch` first follows up the presses in progress and then looks for new ones, key by key.
 * Whether a shortcut is holding its control down is told by the target of `pressed_`; `held_key_`
 * keeps its last key after the release.
 */
#include "engine/ui/shortcut.h"

#include "engine/core/static.h"
#include "engine/ui/hit_test.h"

namespace zentrail {
namespace {

Static<std::vector<Ref<Shortcut>>> shortcuts;

PointerEvent EventAt(const Object& control) {
    const Vec2 middle = control.WorldRect().Center();
    return {middle, {}, middle};
}

}  // namespace

void Shortcut::OnEnable() {
    // Removing its own old entry keeps a shortcut that is enabled again from being listed twice;
    // entries whose shortcut is gone are dropped along the way.
    std::erase_if(*shortcuts, [this](const Ref<Shortcut>& other) { return !other || other == this; });
    shortcuts->emplace_back(this);
}

void Shortcut::Dispatch() {
    // A copy, because a click may enable further shortcuts.
    for (const Ref<Shortcut>& shortcut : std::vector(*shortcuts)) {
        if (shortcut && shortcut->pressed_.Target() != nullptr) shortcut->FollowKey();
    }
    // Coming after the loop above, a new press is not followed up before the next `Dispatch`, even
    // in `Trigger` mode.
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        const auto key = static_cast<Key>(index);
        if (Input::KeyHeld(key) && IsTaken(key)) continue;
        if (Shortcut* shortcut = TopmostFor(key)) shortcut->Press(key);
    }
}

void Shortcut::ReleaseAll() {
    for (const Ref<Shortcut>& shortcut : std::vector(*shortcuts)) {
        if (shortcut) shortcut->Release();
    }
}

bool Shortcut::IsTaken(Key key) {
    return std::ranges::any_of(*shortcuts, [key](const Ref<Shortcut>& shortcut) {
        return shortcut && shortcut->held_key_ == key && shortcut->pressed_.Target() != nullptr;
    });
}

Shortcut* Shortcut::TopmostFor(Key key) {
    Shortcut* topmost = nullptr;
    for (const Ref<Shortcut>& shortcut : *shortcuts) {
        if (!shortcut || !shortcut->IsAskedBy(key) || !IsReachable(shortcut->object())) continue;
        if (topmost == nullptr || IsDrawnOver(shortcut->object(), topmost->object())) topmost = shortcut.Get();
    }
    return topmost;
}

bool Shortcut::IsAskedBy(Key key) const {
    // Outside `Hold` only the stroke itself counts, so a key that stays down does not press a
    // control that is uncovered later.
    const bool is_down = Input::KeyDown(key) || (mode_ == Mode::Hold && Input::KeyHeld(key));
    return is_down && IsActiveAndEnabled() && std::ranges::find(keys_, key) != keys_.end();
}

void Shortcut::Press(Key key) {
    // With several keys, the first one keeps the control; a second stroke must not replace
    // `held_key_` or send another down event.
    if (pressed_.Target() != nullptr) return;
    held_key_ = key;
    pressed_ = HandlerGroup::Nearest(&object(), PointerHandler::Gesture::Press);
    // A copy, because going down may hide the control and so release it.
    HandlerGroup(pressed_).Send(&PointerHandler::OnPointerDown, EventAt(object()));
}

void Shortcut::FollowKey() {
    const bool is_reachable = IsReachable(object());
    if (is_reachable && mode_ != Mode::Trigger && Input::KeyHeld(held_key_)) return;
    // Copied because the click goes out after `Release` has finished the press. A control that has
    // become unreachable is released without a click.
    const HandlerGroup pressed = pressed_;
    Release();
    if (is_reachable) pressed.Send(&PointerHandler::OnPointerClick, EventAt(object()));
}

void Shortcut::Release() { pressed_.Finish(&PointerHandler::OnPointerUp, EventAt(object())); }

}  // namespace zentrail
