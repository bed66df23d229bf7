#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace zentrail {

/// One line of editable UTF-8 text. It takes the keyboard when pressed and keeps it until another field does.
class InputField : public PointerHandler {
public:
    Ref<Text> label;

    /// The blinking mark, and the highlight while all the text is selected: both optional.
    Ref<Object> caret;
    Ref<Object> selection;

    /// In characters; 0 is no limit.
    int character_limit = 0;

    /// Takes out of every new value, typed, pasted or set, what the field must not hold; none keeps all. It is given
    /// the whole text, never the typed part alone.
    std::function<std::string(std::string_view)> filter;

    /// Raised with the text whenever it changes, and when Enter is pressed.
    Event<const std::string&> on_change;
    Event<const std::string&> on_submit;

    const std::string& Value() const { return label->text; }
    void SetValue(std::string_view text);

    /// Takes the keyboard and selects all the text, so that typing replaces it.
    void Focus();
    bool HasFocus() const { return focused_ == this; }

    /// Whether a field that is on the screen has the keyboard.
    static bool IsAnyTyping() { return focused_ && focused_->IsActiveAndEnabled(); }

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnFrame() override;
    void OnLateFrame() override;

    int Length() const;
    void Edit();
    void MoveCaret(int index);

    /// Puts `text` in place of the selection or else of the characters from `from` to `to`, as far as there is room,
    /// and the caret after what of it the filter kept.
    void Replace(int from, int to, std::u32string text);

    static inline Ref<InputField> focused_;

    int caret_index_ = 0;
    double caret_moved_at_ = 0;
    bool is_all_selected_ = false;
    bool was_pressed_ = false;
};

}  // namespace zentrail
