/*
 * Edits a line of text that is stored in the label itself. A press or Focus makes the field the
 * one that shared focused_ points to; each frame it turns keys into caret moves and replacements,
 * and later in the frame it places the caret and the highlight. Every change of text goes through
 * SetValue, which filters, shortens and reports it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/hit_test.h"

namespace zentrail {
namespace {

constexpr double kBlinkSeconds = 1;

bool IsControlCode(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

/// How many characters at the end of `text` are those at the end of `tail`.
int CommonEndLength(std::u32string_view text, std::u32string_view tail) {
    // Compares backwards and stops at the shorter text: "abxcd" and "cd" give 2.
    return static_cast<int>(std::mismatch(text.rbegin(), text.rend(), tail.rbegin(), tail.rend()).first -
                            text.rbegin());
}

}  // namespace

void InputField::SetValue(std::string_view text) {
    std::string value = filter ? filter(text) : std::string(text);
    // The limit is applied after the filter, so characters that were filtered out use up no room.
    if (character_limit > 0) value = FirstCharacters(value, character_limit);
    const bool has_changed = std::exchange(label->text, value) != value;
    caret_index_ = Length();
    if (has_changed) on_change(value);
}

void InputField::Focus() {
    focused_ = this;
    MoveCaret(Length());
    // Must follow MoveCaret, which clears the selection.
    is_all_selected_ = true;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // The field's first press selects everything, even if code has focused it before; later
    // presses place the caret while the focus stays.
    if (!std::exchange(was_pressed_, true) || !HasFocus()) return Focus();
    const float x = label->object().ToWorld().Inverse()(event.position).x;
    // The caret goes to the nearer side of a character: with stops at 0, 10 and 20, an x of 12 is
    // past 5 but not past 15, so the index is 1.
    int index = 0;
    while (index < Length() && x > (label->CaretPosition(index).x + label->CaretPosition(index + 1).x) / 2) ++index;
    MoveCaret(index);
}

void InputField::OnFrame() {
    // A focused field that is covered or off the screen keeps the focus but ignores the keys.
    if (!HasFocus() || !IsReachable(object())) return;
    Edit();
    if (Input::KeyDown(Key::Enter)) on_submit(Value());
}

void InputField::OnLateFrame() {
    const bool shows_selection = HasFocus() && is_all_selected_ && Length() > 0;
    if (selection) {
        const Vec2 start = label->CaretPosition(0);
        const Vec2 end = label->CaretPosition(Length());
        selection->SetActive(shows_selection);
        selection->SetPosition(label->object().ToWorld()((start + end) / 2));
        selection->layout.size.x = end.x - start.x;
    }
    if (caret) {
        // Counted from the last move, so the caret is lit for the first half second after each one
        // and never vanishes while it travels.
        const bool is_lit = std::fmod(Time::RealNow() - caret_moved_at_, kBlinkSeconds) < kBlinkSeconds / 2;
        caret->SetActive(HasFocus() && !shows_selection && is_lit);
        caret->SetPosition(label->object().ToWorld()(label->CaretPosition(caret_index_)));
    }
}

int InputField::Length() const { return CharacterCount(Value()); }

void InputField::Edit() {
    // From a full selection, Left goes to the start; Right needs no such case, as the caret is
    // already at the end and is clamped there.
    if (Input::KeyTyped(Key::Left)) MoveCaret(is_all_selected_ ? 0 : caret_index_ - 1);
    if (Input::KeyTyped(Key::Right)) MoveCaret(caret_index_ + 1);
    if (Input::KeyTyped(Key::Home)) MoveCaret(0);
    if (Input::KeyTyped(Key::End)) MoveCaret(Length());
    if (Input::KeyTyped(Key::Backspace)) Replace(std::max(caret_index_ - 1, 0), caret_index_, {});
    if (Input::KeyTyped(Key::Delete)) Replace(caret_index_, caret_index_ + 1, {});

    std::u32string typed = DecodeUtf8(Input::TypedText());
    std::erase_if(typed, IsControlCode);
    if (!typed.empty()) Replace(caret_index_, caret_index_, typed);
}

void InputField::MoveCaret(int index) {
    caret_index_ = std::clamp(index, 0, Length());
    caret_moved_at_ = Time::RealNow();
    is_all_selected_ = false;
}

void InputField::Replace(int from, int to, std::u32string text) {
    std::u32string line = is_all_selected_ ? U"" : DecodeUtf8(Value());
    // A full selection leaves an empty line, so the old index has to come down to 0 before the
    // erase.
    from = std::min(from, static_cast<int>(line.size()));
    line.erase(from, to - from);
    // A line that is already over the limit leaves no room, not a negative amount.
    if (character_limit > 0) text = text.substr(0, std::max(character_limit - static_cast<int>(line.size()), 0));
    const std::u32string after = line.substr(from);
    // The filter sees the whole line, so that a mark or a joiner on a key of its own is judged with its neighbours.
    SetValue(EncodeUtf8(line.insert(from, text)));
    // The caret is found from the end, since the filter may drop characters: typing x after "ab"
    // in "abcd" gives 5 - 2 = 3, or 4 - 2 = 2 if x is refused.
    MoveCaret(Length() - CommonEndLength(DecodeUtf8(Value()), after));
}

}  // namespace zentrail
