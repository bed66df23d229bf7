#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "foundation/keys.h"
#include "localization/language_obj.h"

namespace zentrail {

/// The game's texts in the selected language: one accessor for each, such as `string_localized::well_done()`.
class string_localized {
public:
    string_localized() = delete;

    static constexpr const char* EN = "English";
    static constexpr const char* RU = "Russian";
    static constexpr const char* PO = "Portuguese";
    static constexpr const char* VN = "Vietnamese";
    static constexpr const char* TR = "Turkish";
    static constexpr const char* DE = "German";
    static constexpr const char* FR = "French";
    static constexpr const char* ES = "Spanish";
    static constexpr const char* KR = "Korean";
    static constexpr const char* JP = "Japanese";
    static constexpr const char* CN = "ChineseSimplified";
    static constexpr const char* TW = "ChineseTraditional";
    static constexpr const char* IT = "Italian";
    static constexpr const char* ID = "Indonesian";

    static constexpr std::string_view SETTING_LANGUAGE = keys::kLanguage;
    static const std::vector<language_obj> LIST_LANGUAGE_OBJ;

    /// Anything but an id of the language table, spelled exactly, gives English.
    static inline Static<std::string> language_selected{EN};

    /// Takes over the stored language.
    static void LANGUAGE_INIT();

    /// Changes the language and stores it for later runs.
    static void LANGUAGE_SELECT(const language_obj& lo);

    /// Also fills "_NUMBER_FIRST_DIVIDE_100", for the languages that count millions by the hundred.
    static std::string REPLACE_NUMBER_FIRST(std::string text, float number);
    static std::string REPLACE_NUMBER_SECOND(std::string text, float number);
    static std::string REPLACE_STRING_FIRST(std::string text, std::string_view str);
    static std::string REPLACE_DATE(std::string text, int year, int month, int day);

    /// Capitals by the rules of the selected language rather than the device's: Turkish keeps the dot on its "i".
    static std::string UpperCase(std::string_view text);

#define TEXT_KEY(key) \
    static const std::string& key() { return Lookup(#key); }
#include "localization/text_keys.inc"
#undef TEXT_KEY

private:
    static const std::string& Lookup(const char* key);
};

}  // namespace zentrail
