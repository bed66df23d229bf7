#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace zentrail {

/// A canvas of one pixel to the unit, and a hand to work it with.
class PointerTest : public EngineTest {
protected:
    using enum PointerInput::Phase;

    PointerTest() {
        Screen::Resize(1920, 1080);
        screen.Add<Canvas>().Fit();
        RunFrames(2);
    }

    /// A plain rectangle, placed from its parent's bottom left corner.
    static Object& Box(Object& parent, Rect rect) {
        Object& box = parent.AddChild("Box");
        box.layout = {.anchor_min = {}, .anchor_max = {}, .size = rect.Size()};
        box.SetLocalPosition(rect.Center());
        box.Add<Image>();
        return box;
    }

    void Point(PointerInput::Phase phase, Vec2 position, int id = 0) {
        Input::FeedPointer({phase, position, id});
        RunFrames();
    }

    void Tap(Vec2 position) {
        Point(Down, position);
        Point(Up, position);
    }

    /// Goes down and moves in ten frames, without letting go.
    void Pull(Vec2 from, Vec2 to) {
        Point(Down, from);
        for (int step = 1; step <= 10; ++step) Point(Move, Lerp(from, to, static_cast<float>(step) / 10));
    }

    void Stroke(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        RunFrames(2);
    }

    Object& screen = Scenes::Spawn("Screen");
};

}  // namespace zentrail
