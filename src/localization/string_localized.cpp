/*
 * Keeps the chosen language, answers text keys in it and fills the placeholders of texts.
 * `LANGUAGE_INIT` reads the stored choice and prepares the catalogue, and `LANGUAGE_SELECT`
 * changes and stores it. `Lookup` works out the language anew on each call, so a switch shows at
 * the next look-up, while texts already handed out stay as they are.
 */
#include "localization/string_localized.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "localization/text_catalog.h"

namespace zentrail {

// A language needs its row here to be used: an id that is not listed is answered in English.
const std::vector<language_obj> string_localized::LIST_LANGUAGE_OBJ = {
    {EN, "English", "EN"},  {RU, "Русский", "RU"},          {PO, "Português", "PO"}, {VN, "tiếng việt", "VN"},
    {TR, "Türkçe", "TR"},   {DE, "Deutsch", "DE"},          {FR, "Français", "FR"},  {ES, "Español", "ES"},
    {KR, "한국어", "KR"},   {JP, "日本語", "JP"},           {CN, "简体中文", "CN"},  {TW, "繁體中文", "TW"},
    {IT, "Italiano", "IT"}, {ID, "Bahasa Indonesia", "ID"},
};

namespace {

TextCatalog& Catalog() {
    // Built on the first call, not at program start.
    static TextCatalog catalog("texts");
    return catalog;
}

/// The language whose texts the accessors give.
const std::string& Answering() {
    const bool is_known = std::ranges::count(string_localized::LIST_LANGUAGE_OBJ, *string_localized::language_selected,
                                             &language_obj::language_id) > 0;
    // Static because the function returns a reference, which must outlive the call.
    static const std::string english = string_localized::EN;
    return is_known ? *string_localized::language_selected : english;
}

}  // namespace

void string_localized::LANGUAGE_INIT() {
    language_selected = Prefs::GetString(SETTING_LANGUAGE, EN);
    Catalog().Prepare(Answering());
}

void string_localized::LANGUAGE_SELECT(const language_obj& lo) {
    language_selected = lo.language_id;
    Prefs::SetString(SETTING_LANGUAGE, lo.language_id);
}

// Fills both forms of the first number: for 250 the dividing placeholder stands for 2.5 and the
// plain one for 250.
std::string string_localized::REPLACE_NUMBER_FIRST(std::string text, float number) {
    // The longer placeholder begins with the shorter one, so it has to go first.
    text = ReplaceAll(std::move(text), "_NUMBER_FIRST_DIVIDE_100", ToLocalText(number / 100));
    return ReplaceAll(std::move(text), "_NUMBER_FIRST_", ToLocalText(number));
}

std::string string_localized::REPLACE_NUMBER_SECOND(std::string text, float number) {
    return ReplaceAll(std::move(text), "_NUMBER_SECOND_", ToLocalText(number));
}

std::string string_localized::REPLACE_STRING_FIRST(std::string text, std::string_view str) {
    return ReplaceAll(std::move(text), "_STRING_FIRST_", str);
}

// The text itself decides the order of the parts and may leave some out, since each has its own
// placeholder.
std::string string_localized::REPLACE_DATE(std::string text, int year, int month, int day) {
    text = ReplaceAll(std::move(text), "_YEAR_", ToLocalText(year));
    text = ReplaceAll(std::move(text), "_MONTH_", ToLocalText(month));
    return ReplaceAll(std::move(text), "_DAY_", ToLocalText(day));
}

std::string string_localized::UpperCase(std::string_view text) {
    // Turkish has its own capitals, with a dotted İ for i; all other languages share the English
    // rules.
    return ToUpper(text, *language_selected == TR ? "tr" : "en");
}

const std::string& string_localized::Lookup(const char* key) { return Catalog().Find(Answering(), key); }

}  // namespace zentrail
