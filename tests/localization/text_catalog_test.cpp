/*
 * Checks the shipped text files against the key list, the English texts and the fonts, and checks
 * how TextCatalog copes with damaged files. English is the reference: its keys must match
 * text_keys.inc, and a translation may leave keys out but may not add one. Helpers derive the key
 * and the placeholders from a text, so the tests compare derived values instead of a second
 * hand-written table.
 */
#include "localization/text_catalog.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "engine/graphics/font.h"
#include "engine/storage/json.h"
#include "localization/string_localized.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using Placeholders = std::multiset<std::string>;

// The include expands TEXT_KEY once per listed key, and the # operator turns the key into a string
// literal, so the array follows the list without upkeep.
constexpr const char* kKeys[] = {
#define TEXT_KEY(key) #key,
#include "localization/text_keys.inc"
#undef TEXT_KEY
};

// Lower-cases the text and puts an underscore for whatever is not a letter a to z or a digit:
// "Today's gift" gives today_s_gift, and "Great!" gives great_.
std::string KeyOf(std::string_view english) {
    return std::regex_replace(ToLower(english, "en"), std::regex("[^a-z0-9]"), "_");
}

// Being a multiset, the result ignores word order, which differs between languages, but still
// counts repeats. The optional tail makes _NUMBER_FIRST_DIVIDE_100 a different placeholder from
// _NUMBER_FIRST_.
Placeholders PlaceholdersIn(const std::string& text) {
    static const std::regex placeholder("_(NUMBER_FIRST|NUMBER_SECOND|STRING_FIRST|YEAR|MONTH|DAY)_(DIVIDE_100)?");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

/// Those of the English text, apart from the few translations that are worded differently.
Placeholders ExpectedPlaceholders(const std::string& english, const language_obj& language) {
    static const struct {
        std::string_view english_start;
        std::string_view languages;
        Placeholders placeholders;
    } exceptions[] = {
        {"Almost _NUMBER_FIRST_ Stars", "RU TW", {}},
        {"You have earned _NUMBER_FIRST_ diamond!", "ID", {"_NUMBER_FIRST_"}},
        {"You gained energy X _NUMBER_FIRST_. Get", "RU PO TR DE JP CN TW ID", {"_NUMBER_FIRST_"}},
        {"Over _NUMBER_FIRST_ million", "KR JP CN TW", {"_NUMBER_FIRST_DIVIDE_100"}},
    };
    for (const auto& [english_start, languages, placeholders] : exceptions) {
        if (english.starts_with(english_start) && Contains(languages, language.country_code)) return placeholders;
    }
    return PlaceholdersIn(english);
}

Json ShippedTexts(const std::string& language_id) { return Json::LoadAsset("texts/" + language_id + ".json"); }

using TextCatalogTest = EngineTest;

TEST_F(TextCatalogTest, EnglishHasExactlyTheListedKeysAndEachFollowsFromItsText) {
    const Json english = ShippedTexts("English");
    std::vector<std::string> listed(std::begin(kKeys), std::end(kKeys));
    std::ranges::sort(listed);
    // Keys() has to come out in sorted order for this to hold, which is why the listed keys are
    // sorted first.
    EXPECT_THAT(english.Keys(), testing::ContainerEq(listed));
    for (const std::string& key : english.Keys()) EXPECT_EQ(KeyOf(english[key].String()), key);
}

TEST_F(TextCatalogTest, EveryTranslationHasAnEnglishRowAndKeepsItsPlaceholders) {
    const Json english = ShippedTexts("English");
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        const Json texts = ShippedTexts(language.language_id);
        for (const std::string& key : texts.Keys()) {
            SCOPED_TRACE(language.language_id + ": " + key);
            // This has to stop the test, because the checks below read the English row of the same
            // key.
            ASSERT_TRUE(english.Has(key));
            EXPECT_NE(texts[key].String(), "");
            // A row equal to the English text is refused as needless, since a missing row falls
            // back to English anyway.
            if (language.language_id != string_localized::EN) {
                EXPECT_NE(texts[key].String(), english[key].String());
            }
            EXPECT_EQ(PlaceholdersIn(texts[key].String()), ExpectedPlaceholders(english[key].String(), language));
        }
    }
}

// The files are cut off inside a string, hold a number among the texts, have an array at the top,
// or do not exist. French has a good "yes" and still gives "Yes", so one bad value rejects the
// whole file. A key that English lacks too comes back as itself.
TEST_F(TextCatalogTest, AMissingOrDamagedFileGivesEnglishAndOneError) {
    std::ofstream(data.path() / "English.json") << R"({"yes": "Yes"})";
    std::ofstream(data.path() / "German.json") << R"({"yes": "Ja)";
    std::ofstream(data.path() / "French.json") << R"({"yes": "Oui", "zero": 0})";
    std::ofstream(data.path() / "Spanish.json") << R"(["Sí"])";
    TextCatalog catalog(data.path());

    for (const std::string language : {"German", "French", "Spanish", "Italian"}) {
        EXPECT_EQ(catalog.Find(language, "yes"), "Yes");
        EXPECT_EQ(catalog.Find(language, "not_even_in_english"), "not_even_in_english");
        // Two lookups have been made by now, so a count of one shows that the failure is not
        // reported again at each lookup.
        EXPECT_EQ(log.TakeErrors(language + ".json"), 1);
    }
}

TEST_F(TextCatalogTest, TheFontsCanDrawEveryTextAlsoInCapitals) {
    for (const language_obj& language : string_localized::LIST_LANGUAGE_OBJ) {
        // UpperCase goes by the selected language, so the capitals checked below are the ones this
        // language really gets.
        string_localized::language_selected = language.language_id;
        const Json texts = ShippedTexts(language.language_id);
        std::string all = language.name;
        for (const std::string& key : texts.Keys()) all += texts[key].String();

        std::u32string missing = DecodeUtf8(all + string_localized::UpperCase(all));
        std::erase_if(missing, Font::CanDraw);
        // Comparing the leftover characters with an empty string makes a failure print the very
        // glyphs the fonts lack.
        EXPECT_EQ(EncodeUtf8(missing), "") << language.language_id;
    }
}

}  // namespace
}  // namespace zentrail
