#include "online/account/name_check.h"

#include <gmock/gmock.h>

#include "support/name_cases.h"

namespace zentrail {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(NameCheckTest, KeepsEveryNameThatAPlayerCanType) {
    std::vector<std::string> names = name_cases::kHonestNames;
    for (const auto& typed : name_cases::kTypedNames) names.push_back(typed.Whole());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ProblemWithName(name), std::nullopt);
        EXPECT_EQ(CleanName(name), name);
        EXPECT_EQ(LoggedName(name), name);
    }
}

TEST(NameCheckTest, RefusesWhatWouldSteerHowTextIsDrawnAndCleansItAway) {
    for (const auto& [name, reason, cleaned] : name_cases::kRefusedNames) {
        SCOPED_TRACE(LoggedName(name));
        EXPECT_THAT(ProblemWithName(name).value_or(""), HasSubstr(reason));
        const std::string clean = CleanName(name);
        if (!cleaned.empty()) {
            EXPECT_EQ(clean, cleaned);
        }
        EXPECT_EQ(ProblemWithName(clean), std::nullopt);
    }
    const std::string england = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
    EXPECT_EQ(CleanName("Annabelle12" + england), "Annabelle12\U0001F3F4");
}

TEST(NameCheckTest, RefusesANameThatShowsNothingAndShowsItAsItIs) {
    for (const std::string& name : name_cases::kBlankNames) {
        SCOPED_TRACE(name);
        EXPECT_THAT(ProblemWithName(name).value_or(""), HasSubstr("nothing"));
        EXPECT_EQ(CleanName(name), name);
    }
    EXPECT_THAT(ProblemWithName("").value_or(""), HasSubstr("nothing"));
    EXPECT_EQ(LoggedName("\u3164 \u2800"), R"(\u3164\u0020\u2800)");
}

TEST(NameCheckTest, LogsANameOnOneLineAndShowsWhatItHolds) {
    const std::string attack = "\u202EAnn\0\nx\u0301\u0301\u0301\u0301\u0301"s;
    EXPECT_EQ(LoggedName(attack), "\\u202EAnn\\u0000\\nx\u0301\u0301\u0301\u0301\\u0301");
    EXPECT_EQ(LoggedName("a\\n\r\t\\"), R"(a\n\r\t\)");
    EXPECT_EQ(LoggedName("Ann\xFF\xE6\x97!"), R"(Ann\xFF\xE6\x97!)");
    EXPECT_EQ(LoggedName("\U000E0001🏴"), R"(\uE0001🏴)");
}

}  // namespace
}  // namespace zentrail
