#include "foundation/utilities/helper.h"

#include "support/engine_test.h"

namespace zentrail {
namespace {

using HelperTest = EngineTest;

TEST_F(HelperTest, TheLowestValueIsDrawnTwiceAsOften) {
    int counts[5] = {};
    for (int i = 0; i < 10'000; ++i) ++counts[helper::random(1, 4)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 4000, 200);
    EXPECT_NEAR(counts[4], 2000, 200);
}

TEST_F(HelperTest, DrawsDoNotRepeatUnlessTheRangeHoldsOneValue) {
    for (const int expected : {1, 0, 1, 0}) EXPECT_EQ(helper::random_not_duplicate(0, 1), expected);
    EXPECT_EQ(helper::random_not_duplicate(0, 0), 0);
}

TEST_F(HelperTest, Formats) {
    EXPECT_EQ(helper::format_thousand_space(999), "999");
    EXPECT_EQ(helper::format_thousand_space(-1234567), "-1 234 567");
    EXPECT_EQ(helper::Capitalize("more XP élan gAMES"), "More XP Élan Games");
    EXPECT_FLOAT_EQ(helper::round_1_decimal(0.25f), 0.2f);
}

}  // namespace
}  // namespace zentrail
