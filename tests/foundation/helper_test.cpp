/*
 * Checks the helpers for random draws, text, sprite corners and the scene tree against fixed
 * results. The corner and tree tests build small objects of their own, and the last one also needs
 * frames to run before the tree has settled.
 */
#include "foundation/utilities/helper.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "foundation/utilities/image_helper.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using HelperTest = EngineTest;

TEST_F(HelperTest, TheLowestValueIsDrawnTwiceAsOften) {
    int counts[5] = {};
    // Both bounds can be drawn, and the lowest value has two shares out of five: 10,000 / 5 gives
    // 2000 for each of the others and 4000 for 1.
    for (int i = 0; i < 10'000; ++i) ++counts[helper::random(1, 4)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 4000, 200);
    EXPECT_NEAR(counts[4], 2000, 200);
}

TEST_F(HelperTest, DrawsDoNotRepeatUnlessTheRangeHoldsOneValue) {
    // With two values, barring the last one leaves no choice, so the sequence is fixed. It starts
    // with 1 because 0 counts as already drawn.
    for (const int expected : {1, 0, 1, 0}) EXPECT_EQ(helper::random_not_duplicate(0, 1), expected);
    // The last draw was 0 as well, so here the rule has to give way.
    EXPECT_EQ(helper::random_not_duplicate(0, 0), 0);
}

TEST_F(HelperTest, Formats) {
    EXPECT_EQ(helper::format_thousand_space(999), "999");
    EXPECT_EQ(helper::format_thousand_space(-1234567), "-1 234 567");
    // A word all in capitals stays as it is, one in mixed case is lowered after its first letter,
    // and an accented first letter is raised too.
    EXPECT_EQ(helper::Capitalize("more XP élan gAMES"), "More XP Élan Games");
    // 0.25 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_FLOAT_EQ(helper::round_1_decimal(0.25f), 0.2f);
}

TEST_F(HelperTest, CornersAreThoseOfTheSpriteInTheWorld) {
    Object& object = Scenes::Spawn("sign");
    // The size of 2 by 1 doubles to 4 by 2 around (10, 20), so the left edge is at 10 - 2 = 8 and
    // the top at 20 + 1 = 21.
    object.Add<SpriteRenderer>(Sprite::Load("art/ui/coin.svg"), Vec2{2, 1});
    object.SetPosition({10, 20});
    object.SetScale(2);
    EXPECT_EQ(helper::get_corner_top_left(object).xy(), Vec2(8, 21));
    EXPECT_EQ(helper::get_corner_bottom_right(object).xy(), Vec2(12, 19));
    EXPECT_EQ(helper::position_from_corner_top_right(object, {}).xy(), Vec2(-2, -1));
    EXPECT_EQ(helper::position_from_corner_bottom_left(object, {}).xy(), Vec2(2, 1));
}

TEST_F(HelperTest, AnObjectBroughtToTheTopKeepsItsNameAndItsEdges) {
    Object& parent = Scenes::Spawn("parent");
    Object& badge = parent.AddChild("red badge");
    badge.Add<Image>();
    badge.Add<image_helper>(true);
    parent.AddChild("cover");

    const Object& copy = helper::GUI_top(badge);
    RunFrames();
    // The badge was child 0 and the cover child 1. Finding the copy at 1 means that the badge is
    // gone and the copy comes after the cover.
    EXPECT_EQ(&parent.Child(1), &copy);
    EXPECT_EQ(helper::get_child(parent, "badge"), nullptr);
    EXPECT_EQ(helper::get_child_contains(parent, "badge"), &copy);
    const std::vector<Shadow*> edges = copy.FindAll<Shadow>();
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_FLOAT_EQ(edges[0]->distance.y, 0.6f);
    EXPECT_FLOAT_EQ(edges[1]->distance.y, -2.4f);
}

}  // namespace
}  // namespace zentrail
