/*
 * Checks how a cover made of hidden columns cuts a rectangle into its exposed pieces.
 */
#include "engine/graphics/cover.h"

#include <vector>

#include <gmock/gmock.h>

namespace zentrail {
namespace {

TEST(Cover, ExposesWhatRisesAboveTheColumnsThatAreHiddenFromTheBottomUp) {
    Cover cover(10 * Cover::kColumns);
    cover.Hide(1, 0, 30);
    // Overlaps 0 to 30, so column 1 is hidden up to 40; column 3 starts at 5, off the bottom, and
    // hides nothing.
    cover.Hide(1, 25, 40);
    cover.Hide(2, 0, 90);
    cover.Hide(3, 5, 90);

    std::vector<Rect> pieces;
    cover.ForEachExposed({{-8, 20}, {47, 60}}, [&](const Rect& piece) { pieces.push_back(piece); });
    EXPECT_THAT(pieces,
                testing::ElementsAre(Rect{{-8, 20}, {10, 60}}, Rect{{10, 40}, {20, 60}}, Rect{{30, 20}, {47, 60}}));
}

}  // namespace
}  // namespace zentrail
