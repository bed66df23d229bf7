/*
 * Checks the layout of a Stack by comparing world rectangles after one frame, the first test for
 * rows and columns that fit their content, the second for a fixed length that is shared out.
 */
#include "engine/ui/stack.h"

#include "support/pointer_test.h"

namespace zentrail {
namespace {

using StackTest = PointerTest;

TEST_F(StackTest, LinesUpActiveChildrenAndFitsAroundThem) {
    struct Case {
        int columns;
        Vec2 size;
        Rect last;
    };
    for (const Case& expected : {Case{Stack::kRow, {320, 50}, {{220, 0}, {320, 50}}},
                                 Case{1, {100, 170}, {{0, 0}, {100, 50}}}, Case{2, {210, 110}, {{0, 0}, {100, 50}}}}) {
        auto& stack = Box(screen, {}).Add<Stack>();
        stack.columns = expected.columns;
        stack.spacing = {10, 10};
        // Child 1 is inactive and takes no place, so three boxes count. The row is 3 * 100 + 2 *
        // 10 = 320 wide; one column is 3 * 50 + 2 * 10 = 170 high.
        for (int index = 0; index < 4; ++index) Box(stack.object(), {{}, {100, 50}}).SetActive(index != 1);
        RunFrames();

        EXPECT_EQ(stack.object().WorldRect(), (Rect{{}, expected.size})) << expected.columns << " columns";
        EXPECT_EQ(stack.object().Child(3).WorldRect(), expected.last) << expected.columns << " columns";
    }
}

TEST_F(StackTest, SharesItsLengthAmongTheChildren) {
    auto& row = Box(screen, {{}, {620, 50}}).Add<Stack>();
    row.spacing = {20, 0};
    row.shares_length = true;
    Box(row.object(), {{}, {10, 50}});
    const Object& second = Box(row.object(), {{}, {500, 50}});
    RunFrames();

    // (620 - 20) / 2 = 300 for each child, whatever its own width, so the second starts at 320.
    EXPECT_EQ(second.WorldRect(), (Rect{{320, 0}, {620, 50}}));
}

}  // namespace
}  // namespace zentrail
