#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrail {

/// The code points of UTF-8 text; a broken sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view code_points);

/// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, overlong forms, surrogates or code
/// points above U+10FFFF.
bool IsUtf8(std::string_view text);

/// Unicode's general categories, in the few groups that set apart what steers the drawing of text from what is drawn.
enum class CharacterKind {
    kControl,    ///< Cc: C0, DEL and C1
    kFormat,     ///< Cf: invisible, such as the bidirectional controls and the joiners
    kMark,       ///< Mn, Mc, Me: drawn on the character before it
    kSeparator,  ///< Zl, Zp: ends a line or a paragraph
    kOther,
};

/// The group of a code point's general category, as of the system's Unicode tables.
CharacterKind KindOf(char32_t code_point);

int CharacterCount(std::string_view text);

/// The first `count` characters, never cut inside one.
std::string FirstCharacters(std::string_view text, int count);

/// Changes case by the rules of a language such as "tr"; with none, by those of the device's locale.
std::string ToUpper(std::string_view text, const char* language = nullptr);
std::string ToLower(std::string_view text, const char* language = nullptr);
std::string ToTitle(std::string_view text, const char* language = nullptr);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// A number for people to read, with the decimal separator and minus sign of a locale such as "de" (with none, the
/// device's) and no grouping. A float keeps at most 7 digits: "12", "0.5", "1.234568E+07".
std::string ToLocalText(float number, const char* locale = nullptr);
std::string ToLocalText(int number, const char* locale = nullptr);

/// Reads a number that fills the whole text apart from blanks, with a decimal point in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace zentrail
