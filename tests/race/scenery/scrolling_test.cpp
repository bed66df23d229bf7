/*
 * Drives two kinds of background scrolling by moving a camera or a target, running frames and
 * reading the resulting offset or position. Movement adds up from frame to frame, so each expected
 * value depends on the steps before it.
 */
#include "race/scenery/infinite_scroll_manager.h"
#include "race/scenery/scrollable_tile.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using Scrolling = EngineTest;

void ScrollingLayer(Object& root) {
    auto& scroll = root.Add<InfiniteScrollManager>();
    scroll.scrollRenderer = root.Add<MeshRenderer>();
    scroll.prototypeMaterial = Material{.texture = {}, .offset = {0.995f, 0}};
}

TEST_F(Scrolling, ATextureWaitsForTheCameraThenSlidesAndWraps) {
    const Material& shown = Scenes::Instantiate({"Layer", ScrollingLayer}).Get<MeshRenderer>().material;
    RunFrames(2);

    Object& camera = Scenes::Spawn("Camera");
    camera.tag = "MainCamera";
    camera.SetPosition({500, 0});
    RunFrames();
    // The frame that first finds the camera only takes its position as the reference, so standing
    // at 500 shifts nothing.
    EXPECT_FLOAT_EQ(shown.offset.x, 0.995f);

    camera.SetPosition({501, 7});
    RunFrames();
    // One unit to the right adds 0.01: 0.995 + 0.01 = 1.005, which wraps to 0.005.
    EXPECT_NEAR(shown.offset.x, 0.005f, 1e-5f);
    EXPECT_EQ(shown.offset.y, 0);

    camera.SetPosition({351, 7});
    RunFrames();
    // Going back 150 units takes off 1.5, and -1.495 wraps to -0.495, keeping its sign.
    EXPECT_NEAR(shown.offset.x, -0.495f, 1e-5f);
}

TEST_F(Scrolling, ALayerWithoutAMaterialSaysSo) {
    Scenes::Spawn("Layer").Add<InfiniteScrollManager>();
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("There is no material attached to the MeshRenderer"), 1);
}

TEST_F(Scrolling, ATileMovesByItsShareAndDoesNotJumpToANewTarget) {
    Object& first = Scenes::Spawn("First");
    Object& second = Scenes::Spawn("Second");
    first.SetPosition({10, 0});
    second.SetPosition({900, 0});
    auto& tile = Scenes::Spawn("Tile").Add<ScrollableTile>();
    tile.Initialize({1, 2}, {4, 4}, &first, 0.5f, nullptr);

    first.SetPosition({16, 30});
    RunFrames();
    tile.SetTarget(&second);
    RunFrames();
    // The first target moved 6 in x, so the tile goes from 1 to 1 + 6 * 0.5 = 4. Neither the rise
    // of 30 nor the gap to the second target counts.
    EXPECT_EQ(tile.MyTransform().LocalPosition(), Vec3(4, 2));
}

}  // namespace
}  // namespace zentrail
