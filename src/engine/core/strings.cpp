/*
 * Handles text as UTF-8, going through ICU's UTF-16 strings where Unicode or a language matters
 * and working on plain bytes elsewhere. Searching, splitting and trimming can stay with bytes
 * because an ASCII byte never occurs inside a longer UTF-8 character. Numbers are first written
 * with "." and "-", and those signs are then exchanged for the locale's. Parsing takes no locale
 * into account.
 */
#include "engine/core/strings.h"

#include <charconv>

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace zentrail {
namespace {

icu::UnicodeString ToUnicode(std::string_view text) {
    // ICU counts in 32 bits, so the size must fit an int32_t. Broken sequences turn into U+FFFD
    // here.
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

icu::Locale LocaleOf(const char* language) { return language ? icu::Locale(language) : icu::Locale::getDefault(); }

std::string WithLocalSigns(std::string number, const char* language) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleOf(language);
    // The digits stay ASCII, so the signs must be those that the locale pairs with Latin digits,
    // not with its native ones.
    locale.setKeywordValue("numbers", "latn", status);
    const Symbols symbols(locale, status);
    if (U_FAILURE(status)) return number;
    number = ReplaceAll(std::move(number), ".", ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)));
    // This also changes the minus of an exponent, as in "1E-05".
    return ReplaceAll(std::move(number), "-", ToUtf8(symbols.getSymbol(Symbols::kMinusSignSymbol)));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text must be used up to its end: " 12 " gives 12, while "12a", an empty text and a value too
    // large for the type give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString unicode = ToUnicode(text);
    std::u32string code_points;
    // Moves by whole code points, since one above U+FFFF takes two UTF-16 units.
    for (std::int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        code_points += static_cast<char32_t>(unicode.char32At(i));
    }
    return code_points;
}

std::string EncodeUtf8(std::u32string_view code_points) {
    icu::UnicodeString unicode;
    for (const char32_t code_point : code_points) unicode.append(static_cast<UChar32>(code_point));
    return ToUtf8(unicode);
}

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // U8_NEXT moves `i` itself, and makes the code point negative when the sequence is broken.
    for (std::int32_t i = 0; i < length;) {
        UChar32 code_point = 0;
        U8_NEXT(bytes, i, length, code_point);
        if (code_point < 0) return false;
    }
    return true;
}

CharacterKind KindOf(char32_t code_point) {
    switch (u_charType(static_cast<UChar32>(code_point))) {
        case U_CONTROL_CHAR:
            return CharacterKind::kControl;
        case U_FORMAT_CHAR:
            return CharacterKind::kFormat;
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
            return CharacterKind::kMark;
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return CharacterKind::kSeparator;
        // Ordinary spaces and unassigned code points end up here too.
        default:
            return CharacterKind::kOther;
    }
}

// Counts code points, so a letter followed by a separate accent counts as two.
int CharacterCount(std::string_view text) { return ToUnicode(text).countChar32(); }

std::string FirstCharacters(std::string_view text, int count) { return EncodeUtf8(DecodeUtf8(text).substr(0, count)); }

std::string ToUpper(std::string_view text, const char* language) {
    // The length may change: "ß" becomes "SS".
    return ToUtf8(ToUnicode(text).toUpper(LocaleOf(language)));
}

std::string ToLower(std::string_view text, const char* language) {
    return ToUtf8(ToUnicode(text).toLower(LocaleOf(language)));
}

std::string ToTitle(std::string_view text, const char* language) {
    // With no break iterator given, ICU finds the words by the locale's rules, and puts the rest
    // of each word in lower case.
    return ToUtf8(ToUnicode(text).toTitle(nullptr, LocaleOf(language)));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop would not end.
    if (from.empty()) return text;
    // The search goes on behind what was put in, so replacing "a" with "aa" ends and does not
    // replace its own output.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // There is one field from the start, so an empty text gives one empty field, and "a,,b" gives
    // "a", "" and "b".
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The result points into the caller's text and must not outlive it. For " ab " the first is 1
    // and the last 2, which makes a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLocalText(float number, const char* locale) {
    // Negative zero would print as "-0".
    return WithLocalSigns(number == 0 ? "0" : fmt::format("{:.7G}", number), locale);
}

std::string ToLocalText(int number, const char* locale) { return WithLocalSigns(std::to_string(number), locale); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace zentrail
