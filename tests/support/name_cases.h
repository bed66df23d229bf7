#pragma once

#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace zentrail::name_cases {

using namespace std::string_literals;

/// A name as a player types it, a key press a piece, which every check keeps as typed.
struct TypedName {
    std::vector<std::string> keys;

    std::string Whole() const {
        std::string whole;
        for (const std::string& key : keys) whole += key;
        return whole;
    }
};

/// Each piece of a text on a key of its own, as the keyboards of scripts with marks type them.
inline std::vector<std::string> KeyByKey(std::u32string_view text) {
    std::vector<std::string> keys;
    for (const char32_t c : text) keys.push_back(EncodeUtf8({&c, 1}));
    return keys;
}

/// Joiners and marks on keys of their own, and a flag whole, as an emoji keyboard sends it.
inline const std::vector<TypedName> kTypedNames = {
    {{"مهدی", "\u200C", "زاده"}}, {{"Ann\U0001F468", "\u200D", "\U0001F469"}},
    {KeyByKey(U"སྒྲོལ་མ")},          {KeyByKey(U"ကြွေ")},
    {KeyByKey(U"שַּׁבָּת")},           {{"Ann", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"}},
};

/// What players type in each of the game's languages, with the input methods' decomposed forms.
inline const std::vector<std::string> kHonestNames = {
    "Mia482913",
    "O'Brien-Smith",
    "Дмитрий Ёлкин",
    "João Conceição",
    "Nguyễn Thị Ánh",
    "Nguye\u0302\u0303n",  // e with a circumflex and a tilde, as two marks
    "Vie\u0323\u0302t",    // e with a dot below and a circumflex
    "İsmail Işık",
    "ığüşöç İIıi",
    "Jürgen Groß",
    "Françoise Noël",
    "Iñaki ¡Olé!",
    "김민준",
    "\u1100\u1161\u11A8",  // a syllable in conjoining letters
    "さくら",
    "\u30AB\u3099",  // ga as ka and a voicing mark
    "山田太郎",
    "ＡＢＣ ﾀﾞｲｽｹ",
    "小明",
    "陳大文",
    "Niccolò",
    "Budi Santoso",
    "🚗💨",
    "I \u2764\uFE0F cars",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467 crew",               // people joined by U+200D
    "\u05E9\u05BC\u05C1\u05B8\u05A3\u05DE\u05B7\u05D9\u05B4\u05DD",  // four marks on the shin, with a cantillation
    "Ann \u3164 Bob",                                                // a Hangul filler between drawn letters
};

/// Names that show nothing, which are refused, and which the game shows as they are.
inline const std::vector<std::string> kBlankNames = {
    "   ",
    "\u3000\u3000\u3000",
    "\u115F\u1160\u3164\uFFA0\u2800",
    "\u2800 \u200D\u3164\uFE0F ",
};

/// A name that would spoil other players' screens or logs; `reason` is part of the refusal, `cleaned` what the game
/// shows of it, if the case says.
struct RefusedName {
    std::string name;
    const char* reason;
    std::string cleaned;
};

inline const std::vector<RefusedName> kRefusedNames = {
    {"Ann\0Bob"s, "control", "Ann Bob"},
    {"Ann\nBob", "control", "Ann Bob"},
    {"Ann\x7F", "control", "Ann "},
    {"Ann\u0085", "control", "Ann "},
    {"Ann\u2028Bob\u2029", "control", "Ann Bob "},
    {"\u202Eevil", "direction", "evil"},
    {"Ann\u202A\u202B\u202C\u202D", "direction", "Ann"},
    {"Ann\u2066x\u2067\u2068\u2069", "direction", "Annx"},
    {"Ann\u200E\u200F\u061C", "direction", "Ann"},
    {"Ann\u200B", "invisible", "Ann"},
    {"\u200D\u200D\u200CAnn\u200D\u200D", "invisible", "Ann\u200D"},
    {"\uFEFFAnn\u00AD\u2060", "invisible", "Ann"},
    {"Ann\U000E0067", "invisible", "Ann"},
    {"\U000E007FAnn\U000E0001", "invisible", "Ann"},
    {"\U0001F3F4\U000E0067\U000E0062Ann", "invisible", "\U0001F3F4Ann"},
    {"Ann\U0001F3F4\U000E007F", "invisible", "Ann\U0001F3F4"},
    {"Z\u0301\u0302\u0303\u0304\u0305", "marks", "Z\u0301\u0302\u0303\u0304"},
    {"Z\u0301\u0301\u0301\u200D\u0301\u0301", "marks", "Z\u0301\u0301\u0301\u200D\u0301"},
    {"Z\u0301\u0301\u200BA\u0301", "invisible", "Z\u0301\u0301A\u0301"},
    {"Ann\xFF", "UTF-8", "Ann\uFFFD"},
    {"\xC0\xAF", "UTF-8", ""},
    {"\xED\xA0\x80", "UTF-8", ""},
    {"\xF4\x90\x80\x80", "UTF-8", ""},
    {"Ann\xE6\x97", "UTF-8", ""},
    {"A very long name\nindeed", "control", "A very long na"},
};

}  // namespace zentrail::name_cases
