/*
 * Checks which control a pointer or a key reaches, and when presses, clicks and drags begin and
 * end. Listeners append words to one string, which a test compares after its gestures, so order
 * and repetition count as well. Boxes added later lie in front of earlier ones with the same
 * parent.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/shortcut.h"
#include "support/pointer_test.h"

namespace zentrail {
namespace {

class PointersTest : public PointerTest {
protected:
    // The lambda takes any arguments, so it fits events of different signatures. It holds the
    // fixture by pointer and its own copy of the word.
    auto Note(std::string word) {
        return [this, word](auto...) { heard += word + " "; };
    }

    Object& ButtonAt(Object& parent, Rect rect, const std::string& name) {
        return Box(parent, rect).Add<Button>().OnClick(Note(name)).object();
    }

    Object& PedalAt(Rect rect, const std::string& name) {
        auto& pedal = Box(screen, rect).Add<PointerEvents>();
        pedal.on_down.Add(Note("+" + name));
        pedal.on_up.Add(Note("-" + name));
        return pedal.object();
    }

    std::string Heard() { return std::exchange(heard, {}); }

    static constexpr Rect kLeftBox{{0, 0}, {200, 200}};
    static constexpr Rect kRightBox{{400, 0}, {600, 200}};

    std::string heard;
};

TEST_F(PointersTest, AClickGoesToTheTopmostGraphicAndClimbsToItsControl) {
    ButtonAt(screen, {{0, 0}, {600, 200}}, "back");
    Object& front = ButtonAt(screen, kLeftBox, "front");
    Box(front, {{50, 50}, {150, 150}});
    Box(screen, kRightBox);

    Tap({100, 100});
    Tap({300, 100});
    Tap({500, 100});
    // The first tap hits the plain box in front and climbs to its parent button. The third hits a
    // plain box without a control above it: that box blocks the click and does not pass it on to
    // "back".
    EXPECT_EQ(Heard(), "front back ");

    front.SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(Heard(), "back ");
}

TEST_F(PointersTest, AHigherCanvasIsInFrontUnlessItsGroupLetsPointersThrough) {
    ButtonAt(screen, kLeftBox, "low");
    Object& overlay = Scenes::Spawn("Overlay");
    overlay.Add<Canvas>(1).Fit();
    Object& cover = ButtonAt(overlay, kLeftBox, "high");
    ButtonAt(cover, {{0, 0}, {50, 50}}, "inner");
    RunFrames();

    Tap({100, 100});
    Tap({25, 25});
    EXPECT_EQ(Heard(), "high inner ");

    // The group also covers its children, so the tap passes through "inner" as well.
    cover.Add<CanvasGroup>().takes_pointer = false;
    Tap({25, 25});
    EXPECT_EQ(Heard(), "low ");
}

TEST_F(PointersTest, WhatIsClippedAwayCannotBeClicked) {
    Object& window = Box(screen, kLeftBox);
    window.Add<Clip>();
    const Object& button = ButtonAt(window, {{100, 0}, {500, 200}}, "inside");

    Tap({300, 100});
    Tap({150, 100});
    EXPECT_EQ(Heard(), "inside ");
    // Part of the button, from x = 100 to 200, can still be clicked, but its middle at x = 300 is
    // clipped away.
    EXPECT_FALSE(IsReachable(button));
}

TEST_F(PointersTest, AClickMustEndOnTheControlWhereItBegan) {
    Object& button = ButtonAt(screen, kLeftBox, "left");
    ButtonAt(screen, kRightBox, "right");

    Pull({100, 100}, {500, 100});
    Point(Up, {500, 100});
    EXPECT_EQ(Heard(), "");

    Point(Down, {198, 100});
    // 0.94 of 200 is 188, so around its middle the box now spans 6 to 194 and the pointer at 198
    // is outside. The click counts nevertheless, unlike the one below where another box has come
    // in between.
    button.SetScale(0.94f);
    Point(Up, {198, 100});
    EXPECT_EQ(Heard(), "left ") << "a control that shrinks from under the pointer";

    Point(Down, {100, 100});
    Box(screen, kLeftBox);
    Point(Up, {100, 100});
    EXPECT_EQ(Heard(), "") << "a control that was covered meanwhile";
}

TEST_F(PointersTest, ADragCancelsTheClickButAWobbleDoesNot) {
    auto& strip = Box(screen, {{0, 0}, {600, 200}}).Add<PointerEvents>();
    strip.on_begin_drag.Add(Note("begin"));
    strip.on_end_drag.Add(Note("end"));
    ButtonAt(strip.object(), kLeftBox, "click");

    // 100 units make a drag, which goes to the strip and takes the click from the button; the 5
    // units below do not.
    Pull({50, 100}, {150, 100});
    Point(Up, {150, 100});
    EXPECT_EQ(Heard(), "begin end ");

    Pull({50, 100}, {55, 100});
    Point(Up, {55, 100});
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(PointersTest, EachFingerHoldsItsOwnControlUntilTheLastOneLetsGo) {
    PedalAt(kLeftBox, "brake");
    PedalAt(kRightBox, "gas");

    Point(Down, {100, 100}, 1);
    Point(Down, {500, 100}, 2);
    Point(Down, {520, 100}, 3);
    // Finger 2 lets go far outside, but finger 3 still holds the gas, so no release is heard.
    // Finger 3 caused no second press either.
    Point(Up, {900, 900}, 2);
    Point(Up, {100, 100}, 1);
    EXPECT_EQ(Heard(), "+brake +gas -brake ");
    Point(Up, {520, 100}, 3);
    EXPECT_EQ(Heard(), "-gas ");
}

TEST_F(PointersTest, AHeldControlIsReleasedWhenHiddenOrWhenTheFocusGoes) {
    Scenes::Register(0, "Empty", [] {});
    // Has to come before the load, or the screen would go with the old scene.
    screen.KeepAcrossScenes();
    Scenes::Load(0);
    RunFrames(3);
    Object& brake = PedalAt(kLeftBox, "brake");
    PedalAt(kRightBox, "gas").Add<Shortcut>(std::vector{Key::Right}, Shortcut::Mode::Hold);

    Point(Down, {100, 100});
    brake.SetActive(false);
    RunFrames();
    EXPECT_EQ(Heard(), "+brake -brake ");

    brake.SetActive(true);
    Input::FeedKey(Key::Right, true);
    Point(Down, {100, 100});
    engine->SetFocus(false);
    RunFrames(2);
    // The key was not let go, yet losing the focus releases the pedal, and it is not pressed again
    // in the frames after.
    EXPECT_EQ(Heard(), "+brake +gas -gas -brake ");
}

TEST_F(PointersTest, EnterAndExitFollowThePointer) {
    auto& spot = Box(screen, kLeftBox).Add<PointerEvents>();
    spot.on_enter.Add(Note("enter"));
    spot.on_exit.Add(Note("exit"));

    for (const float x : {100.0f, 150.0f, 300.0f}) Point(Move, {x, 100});
    EXPECT_EQ(Heard(), "enter exit ");

    Point(Down, {100, 100}, 1);
    // The finger lifts inside the box, so the exit comes from the lifting and not from a move.
    Point(Up, {100, 100}, 1);
    EXPECT_EQ(Heard(), "enter exit ") << "a lifted finger is gone";
}

TEST_F(PointersTest, ReplacingListenersKeepsTheAuthoredOnes) {
    auto& button = ButtonAt(screen, kLeftBox, "authored").Get<Button>();
    button.AddListener(Note("old"));
    button.ReplaceListeners(Note("new"));

    Tap({100, 100});
    EXPECT_EQ(Heard(), "authored new ");
}

TEST_F(PointersTest, AKeyClicksOnlyTheTopmostUncoveredControl) {
    Object& upper = ButtonAt(screen, kRightBox, "upper");
    upper.Add<Shortcut>(Key::Escape);
    ButtonAt(screen, kLeftBox, "lower").Add<Shortcut>(Key::Escape);
    // The boxes do not overlap; order alone decides which one gets the key. One stroke clicks one
    // control and is not handed on to the next.
    upper.BringToFront();

    Stroke(Key::Escape);
    upper.SetActive(false);
    Stroke(Key::Escape);
    Box(screen, kLeftBox);
    Stroke(Key::Escape);
    EXPECT_EQ(Heard(), "upper lower ");
}

TEST_F(PointersTest, AHeldKeyWorksItsPedalWheneverThatIsUncovered) {
    PedalAt(kLeftBox, "gas").Add<Shortcut>(std::vector{Key::Right, Key::D}, Shortcut::Mode::Hold);
    Object& cover = Box(screen, kLeftBox);

    // The key goes down while the pedal is covered and is fed only once; the pedal starts when the
    // cover goes, and is pressed once, not in every frame.
    Input::FeedKey(Key::D, true);
    RunFrames(2);
    EXPECT_EQ(Heard(), "");
    cover.SetActive(false);
    RunFrames(5);
    EXPECT_EQ(Heard(), "+gas ");
    cover.SetActive(true);
    RunFrames();
    EXPECT_EQ(Heard(), "-gas ");
}

}  // namespace
}  // namespace zentrail
