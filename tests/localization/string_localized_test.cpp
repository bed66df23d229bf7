/*
 * Exercises lookup, selection, placeholder filling and upper-casing of the game's texts through
 * the static members of string_localized. The accessors go by the shared language_selected at the
 * moment of the call, so a test sets the language first and then asks for a text. LANGUAGE_SELECT
 * also stores the choice in Prefs, and LANGUAGE_INIT picks it up from there in the next run.
 */
#include "localization/string_localized.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using Texts = string_localized;
using StringLocalizedTest = EngineTest;

// A language that lacks a row gives the English text, as Portuguese does for great_. The name has
// to match exactly: "german", a path leading to the German file and an empty name all end in
// English.
TEST_F(StringLocalizedTest, GivesTheLanguagesOwnTextAndOtherwiseEnglish) {
    const struct {
        const char* language;
        const std::string& (*accessor)();
        const char* text;
    } cases[] = {
        {"English", Texts::today_s_gift, "Today's gift"},
        {"Portuguese", Texts::today_s_gift, "A prenda de hoje"},
        {"Portuguese", Texts::great_, "Great!"},
        {"Korean", Texts::great_, "훌륭해요!"},
        {"ChineseSimplified", Texts::level__number_first__required, "等级_NUMBER_FIRST_解锁"},
        {"German", Texts::well_done, "Gut gemacht"},
        {"german", Texts::well_done, "Well Done"},
        {"../texts/German", Texts::well_done, "Well Done"},
        {"Dutch", Texts::well_done, "Well Done"},
        {"", Texts::well_done, "Well Done"},
    };
    for (const auto& [language, accessor, text] : cases) {
        Texts::language_selected = language;
        EXPECT_EQ(accessor(), text) << language;
    }
}

TEST_F(StringLocalizedTest, ASelectedLanguageComesBackInTheNextRun) {
    Texts::LANGUAGE_INIT();
    EXPECT_EQ(*Texts::language_selected, "English");

    Texts::LANGUAGE_SELECT(Texts::LIST_LANGUAGE_OBJ.at(9));
    EXPECT_EQ(Texts::best_score(), "ベストスコア");
    EXPECT_EQ(Prefs::GetString("SETTING_LANGUAGE"), "Japanese");

    // The restart drops the selection but keeps Prefs, so English is back until LANGUAGE_INIT has
    // read the stored name.
    Restart();
    EXPECT_EQ(Texts::best_score(), "Best Score");
    Texts::LANGUAGE_INIT();
    EXPECT_EQ(Texts::best_score(), "ベストスコア");
}

TEST_F(StringLocalizedTest, AnUnknownStoredLanguageIsLeftAsItIs) {
    Prefs::SetString("SETTING_LANGUAGE", "Dutch");
    Texts::LANGUAGE_INIT();
    EXPECT_EQ(Texts::best_score(), "Best Score");
    EXPECT_EQ(*Texts::language_selected, "Dutch");
    EXPECT_EQ(Prefs::GetString("SETTING_LANGUAGE"), "Dutch");
}

TEST_F(StringLocalizedTest, FillsEveryOccurrenceOfItsOwnPlaceholders) {
    // A filled-in value is not searched again, so an argument that itself holds _STRING_FIRST_
    // comes out unchanged. With DIVIDE_100 the number is divided first, so 250 is written as 2.5.
    const std::pair<std::string, std::string> cases[] = {
        {Texts::REPLACE_NUMBER_FIRST("_NUMBER_FIRST_+_NUMBER_FIRST_=_NUMBER_SECOND_", 12), "12+12=_NUMBER_SECOND_"},
        {Texts::REPLACE_NUMBER_FIRST("_NUMBER_FIRST_DIVIDE_100億 _NUMBER_FIRST_", 250), ToLocalText(2.5f) + "億 250"},
        {Texts::REPLACE_NUMBER_FIRST("_number_first_", 1), "_number_first_"},
        {Texts::REPLACE_NUMBER_FIRST("", 1), ""},
        {Texts::REPLACE_NUMBER_SECOND("_NUMBER_SECOND_ of _NUMBER_FIRST_", 4000), "4000 of _NUMBER_FIRST_"},
        {Texts::REPLACE_STRING_FIRST("No._STRING_FIRST_ quest", {}), "No. quest"},
        {Texts::REPLACE_STRING_FIRST("Best _STRING_FIRST_", "(_STRING_FIRST_)"), "Best (_STRING_FIRST_)"},
        {Texts::REPLACE_DATE("_DAY_._MONTH_._YEAR_ (_DAY_)", 2024, 3, 7), "7.3.2024 (7)"},
    };
    for (const auto& [filled, expected] : cases) EXPECT_EQ(filled, expected);
}

// Mapping letters one by one is not enough here: Turkish i becomes a dotted İ, and German ß widens
// to SS.
TEST_F(StringLocalizedTest, UpperCasesByTheRulesOfTheSelectedLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {Texts::TR, "HARİKA!"}, {Texts::FR, "BIEN!"}, {Texts::DE, "GROSSARTIG!"}, {Texts::RU, "ОТЛИЧНО!"}};
    for (const auto& [language, praise] : cases) {
        Texts::language_selected = language;
        EXPECT_EQ(Texts::UpperCase(Texts::great_()), praise);
    }
}

}  // namespace
}  // namespace zentrail
