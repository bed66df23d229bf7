#include "online/account/name_check.h"

#include <gmock/gmock.h>

namespace zentrail {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// What players type in each of the game's languages, with the input methods' decomposed forms.
TEST(NameCheckTest, KeepsEveryNameThatAPlayerCanType) {
    const char* names[] = {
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
        "\U0001F468\u200D\U0001F469\u200D\U0001F467 crew",  // people joined by U+200D
    };
    for (const std::string name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ProblemWithName(name), std::nullopt);
        EXPECT_EQ(CleanName(name), name);
        EXPECT_EQ(LoggedName(name), name);
    }
}

TEST(NameCheckTest, RefusesWhatWouldSteerHowTextIsDrawnAndCleansItAway) {
    const struct {
        std::string name;
        const char* reason;
        std::string cleaned;
    } cases[] = {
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
        {"Z\u0301\u0302\u0303", "marks", "Z\u0301\u0302"},
        {"Z\u0301\u0301\u200D\u0301\u0301", "marks", "Z\u0301\u0301\u200D"},
        {"Z\u0301\u0301\u200BA\u0301", "invisible", "Z\u0301\u0301A\u0301"},
        {"Ann\xFF", "UTF-8", "Ann\uFFFD"},
        {"\xC0\xAF", "UTF-8", ""},
        {"\xED\xA0\x80", "UTF-8", ""},
        {"\xF4\x90\x80\x80", "UTF-8", ""},
        {"Ann\xE6\x97", "UTF-8", ""},
        {"A very long name\nindeed", "control", "A very long na"},
    };
    for (const auto& [name, reason, cleaned] : cases) {
        SCOPED_TRACE(LoggedName(name));
        EXPECT_THAT(ProblemWithName(name).value_or(""), HasSubstr(reason));
        const std::string clean = CleanName(name);
        if (!cleaned.empty()) {
            EXPECT_EQ(clean, cleaned);
        }
        EXPECT_EQ(ProblemWithName(clean), std::nullopt);
    }
}

TEST(NameCheckTest, LogsANameOnOneLineAndShowsWhatItHolds) {
    const std::string attack = "\u202EAnn\0\nx\u0301\u0301\u0301\u0301\u0301"s;
    EXPECT_EQ(LoggedName(attack), "\\u202EAnn\\u0000\\nx\u0301\u0301\\u0301\\u0301\\u0301");
    EXPECT_EQ(LoggedName("a\\n\r\t"), R"(a\\n\r\t)");
    EXPECT_EQ(LoggedName("Ann\xFF\xE6\x97!"), R"(Ann\xFF\xE6\x97!)");
    EXPECT_EQ(LoggedName("\U000E0001🏴"), R"(\uE0001🏴)");
}

}  // namespace
}  // namespace zentrail
