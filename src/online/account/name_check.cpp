#include "online/account/name_check.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "online/api/api_records.h"

namespace zentrail {
namespace {

/// Vietnamese puts two marks on one letter, as in "ệ" written as "e" with a dot below and a circumflex.
constexpr int kMostMarks = 2;

enum class Fault { kNone, kControl, kDirection, kInvisible, kStackedMark };

bool IsDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// Joiners only choose between the forms of the letters around them.
bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

/// Goes through a name a character at a time, counting the marks that stand on the last letter.
class NameReader {
public:
    Fault Next(char32_t c) {
        const bool after_drawn = std::exchange(after_drawn_, false);
        switch (KindOf(c)) {
            // Shown as a space, which ends the marks before it.
            case CharacterKind::kControl:
            case CharacterKind::kSeparator:
                return Letter(Fault::kControl);
            // A joiner between marks would let them stack on as if on one letter, so it keeps the count.
            case CharacterKind::kFormat:
                return Format(c, after_drawn);
            case CharacterKind::kMark:
                after_drawn_ = true;
                return ++marks_ > kMostMarks ? Fault::kStackedMark : Fault::kNone;
            case CharacterKind::kOther:
                break;
        }
        after_drawn_ = true;
        return Letter(Fault::kNone);
    }

private:
    Fault Letter(Fault fault) {
        marks_ = 0;
        return fault;
    }

    /// A joiner does nothing at the start or after another joiner, and would let a name be all invisible.
    static Fault Format(char32_t c, bool after_drawn) {
        if (IsDirectionControl(c)) return Fault::kDirection;
        return IsJoiner(c) && after_drawn ? Fault::kNone : Fault::kInvisible;
    }

    int marks_ = 0;
    bool after_drawn_ = false;
};

std::string Reason(Fault fault) {
    switch (fault) {
        case Fault::kControl:
            return "The name holds a control character or a line break";
        case Fault::kDirection:
            return "The name holds a character that turns the direction of text";
        case Fault::kInvisible:
            return "The name holds an invisible formatting character";
        case Fault::kStackedMark:
            return "The name stacks more than two marks on one letter";
        case Fault::kNone:
            break;
    }
    return {};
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

std::string LoggedCharacter(std::string_view sequence, NameReader& reader) {
    const char32_t c = DecodeUtf8(sequence).front();
    const Fault fault = reader.Next(c);
    if (c == '\\') return "\\\\";
    return fault == Fault::kNone ? std::string(sequence) : Escaped(c);
}

}  // namespace

std::optional<std::string> ProblemWithName(std::string_view name) {
    if (!IsUtf8(name)) return "The name is not UTF-8";
    NameReader reader;
    for (const char32_t c : DecodeUtf8(name)) {
        if (const Fault fault = reader.Next(c); fault != Fault::kNone) return Reason(fault);
    }
    return std::nullopt;
}

std::string CleanName(std::string_view name) {
    NameReader reader;
    std::u32string clean;
    for (const char32_t c : DecodeUtf8(name)) {
        const Fault fault = reader.Next(c);
        if (fault == Fault::kControl) clean += U' ';
        if (fault == Fault::kNone) clean += c;
    }
    return EncodeUtf8(clean.substr(0, APIRecords::UserObject::kMaxNameLength));
}

std::string LoggedName(std::string_view name) {
    NameReader reader;
    std::string logged;
    while (!name.empty()) {
        const std::size_t length = SequenceLength(name);
        logged += length == 0 ? fmt::format("\\x{:02X}", static_cast<unsigned char>(name[0]))
                              : LoggedCharacter(name.substr(0, length), reader);
        name.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return logged;
}

}  // namespace zentrail
