#include "online/account/name_check.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "online/api/api_records.h"

namespace zentrail {
namespace {

/// No script writes more on one letter: Tibetan stacks three, as in "སྒྲོ", and pointed Hebrew with its cantillation
/// four.
constexpr int kMostMarks = 4;

constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kCancelTag = 0xE007F;

enum class Fault { kNone, kControl, kDirection, kInvisible, kStackedMark };

bool IsDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// Joiners only choose between the forms of the letters around them.
bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

bool IsTag(char32_t c) { return c >= 0xE0020 && c < kCancelTag; }

/// The spaces (but the Ogham one, drawn as a stroke), the Hangul fillers, the braille blank, and the joiners and
/// variation selectors, which only choose the forms of the characters around them.
bool ShowsNothing(char32_t c) {
    const bool is_space =
        c == U' ' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
    const bool is_filler = c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    const bool is_selector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    return is_space || is_filler || is_selector || IsJoiner(c);
}

bool ShowsNothing(std::u32string_view name) {
    return std::ranges::all_of(name, [](char32_t c) { return ShowsNothing(c); });
}

/// Past the cancel tag that closes the tags from `start` on, or `start` itself if they are not such a sequence.
std::size_t TagSequenceEnd(std::u32string_view name, std::size_t start) {
    std::size_t end = start;
    while (end < name.size() && IsTag(name[end])) ++end;
    return end > start && end < name.size() && name[end] == kCancelTag ? end + 1 : start;
}

/// A joiner does nothing at the start or after another joiner, and would let a name be all invisible.
Fault FormatFault(char32_t c, bool after_drawn) {
    if (IsDirectionControl(c)) return Fault::kDirection;
    return IsJoiner(c) && after_drawn ? Fault::kNone : Fault::kInvisible;
}

/// The fault of each character, judged with those around it, so that a name typed a piece at a time is judged as
/// the whole.
std::vector<Fault> Judge(std::u32string_view name) {
    std::vector<Fault> faults(name.size(), Fault::kNone);
    int marks = 0;
    bool after_drawn = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        const bool was_after_drawn = std::exchange(after_drawn, false);
        switch (KindOf(c)) {
            // Shown as a space, which ends the marks before it.
            case CharacterKind::kControl:
            case CharacterKind::kSeparator:
                faults[i] = Fault::kControl;
                marks = 0;
                break;
            // A joiner between marks would let them stack on as if on one letter, so it keeps the count.
            case CharacterKind::kFormat:
                faults[i] = FormatFault(c, was_after_drawn);
                break;
            case CharacterKind::kMark:
                after_drawn = true;
                if (++marks > kMostMarks) faults[i] = Fault::kStackedMark;
                break;
            case CharacterKind::kOther:
                after_drawn = true;
                marks = 0;
                // The tags after a black flag, as in the flag of England, belong to it.
                if (c == kBlackFlag) i = TagSequenceEnd(name, i + 1) - 1;
                break;
        }
    }
    return faults;
}

std::string Reason(Fault fault) {
    switch (fault) {
        case Fault::kControl:
            return "The name holds a control character or a line break";
        case Fault::kDirection:
            return "The name holds a character that turns the direction of text";
        case Fault::kInvisible:
            return "The name holds an invisible formatting character";
        case Fault::kStackedMark:
            return "The name stacks more than four marks on one letter";
        case Fault::kNone:
            break;
    }
    return {};
}

std::u32string WithoutFaults(std::u32string_view name) {
    const std::vector<Fault> faults = Judge(name);
    std::u32string clean;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (faults[i] == Fault::kControl) clean += U' ';
        if (faults[i] == Fault::kNone) clean += name[i];
    }
    return clean;
}

std::string Escaped(char32_t c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return fmt::format("\\u{:04X}", static_cast<std::uint32_t>(c));
    }
}

/// The length of the UTF-8 sequence that starts `text`, or 0 if it is not one.
std::size_t SequenceLength(std::string_view text) {
    for (std::size_t length = 1; length <= std::min<std::size_t>(4, text.size()); ++length) {
        if (IsUtf8(text.substr(0, length))) return length;
    }
    return 0;
}

}  // namespace

std::optional<std::string> ProblemWithName(std::string_view name) {
    if (!IsUtf8(name)) return "The name is not UTF-8";
    const std::u32string characters = DecodeUtf8(name);
    for (const Fault fault : Judge(characters)) {
        if (fault != Fault::kNone) return Reason(fault);
    }
    if (ShowsNothing(characters)) return "The name shows nothing";
    return std::nullopt;
}

std::string CleanName(std::string_view name) {
    // A cut inside an emoji tag sequence leaves tags on their own, which the second pass takes out.
    const std::u32string clean = WithoutFaults(DecodeUtf8(name)).substr(0, APIRecords::UserObject::kMaxNameLength);
    return EncodeUtf8(WithoutFaults(clean));
}

std::string LoggedName(std::string_view name) {
    struct Piece {
        std::string_view bytes;
        bool is_character;
    };
    std::vector<Piece> pieces;
    std::u32string characters;
    while (!name.empty()) {
        const std::size_t length = SequenceLength(name);
        pieces.push_back({name.substr(0, std::max<std::size_t>(length, 1)), length > 0});
        if (length > 0) characters += DecodeUtf8(pieces.back().bytes).front();
        name.remove_prefix(pieces.back().bytes.size());
    }
    const std::vector<Fault> faults = Judge(characters);
    const bool shows_nothing = ShowsNothing(characters);
    std::string logged;
    std::size_t next = 0;
    for (const auto& [bytes, is_character] : pieces) {
        if (!is_character) {
            logged += fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes[0]));
            continue;
        }
        const bool is_fine = faults[next] == Fault::kNone && !shows_nothing;
        logged += is_fine ? std::string(bytes) : Escaped(characters[next]);
        ++next;
    }
    return logged;
}

}  // namespace zentrail
