/*
 * Tries the interface widgets with simulated pointer, wheel and keyboard input and checks where
 * they stand and what they report. A test places widgets on a shared screen, feeds input, lets
 * frames run so that layout and events catch up, and then reads the widget or the values its
 * callbacks stored. The screen is 1920 by 1080 with its origin at the bottom left, which the
 * expected coordinates rely on.
 */
#include "content/kit/kit.h"

#include "foundation/popups/popup_core.h"
#include "meta/widgets/closers.h"
#include "support/pointer_test.h"

namespace zentrail {
namespace {

class KitTest : public PointerTest {
protected:
    static Vec2 Middle(kit::Parent target) { return target->WorldRect().Center(); }

    /// A view 500 high in the bottom left corner, with 500 more to scroll through.
    kit::Widget<ScrollView> List() {
        // Ten rows of 100 make the content 1000 high, provided that the padding is cleared. That
        // leaves 500 to scroll, the number by which the tests below convert distances to positions
        // from 1 at the top to 0 at the bottom.
        auto list = kit::ScrollList(screen, 1, 0).At(kit::kBottomLeft).Size(400, 500);
        list->content->Get<Stack>().padding = {};
        for (int row = 0; row < 10; ++row) kit::Panel(list->content).Wide(100);
        return list;
    }

    // Fed text reaches a field when frames run, so a check right after this call sees the result.
    void Type(std::string_view text) {
        Input::FeedText(text);
        RunFrames();
    }
};

TEST_F(KitTest, AWidgetKeepsItsDistanceFromTheEdgesWhicheverComesFirst) {
    // The right edge is 1920 - 20 = 1900 and the top is 1080 - 20 = 1060; taking off 200 and 100
    // gives the other corner. Setting the size after the place must not move the fixed corner.
    const Rect corner{{1700, 960}, {1900, 1060}};
    EXPECT_EQ(kit::Panel(screen).Size(200, 100).At(kit::kTopRight, {-20, -20}).object().WorldRect(), corner);
    EXPECT_EQ(kit::Panel(screen).At(kit::kTopRight, {-20, -20}).Size(200, 100).object().WorldRect(), corner);
    EXPECT_EQ(kit::Panel(screen).AlongTop(100, 20, 10).object().WorldRect(), (Rect{{10, 960}, {1910, 1060}}));
}

TEST_F(KitTest, ADialogSwallowsClicksAndKeysMeantForTheScreenBehindIt) {
    int clicks = 0;
    auto behind = kit::IconButton(screen, "back").At(kit::kTopLeft).OnClick([&] { ++clicks; }).OnKey(Key::Escape);
    auto& popup = screen.AddChild("Popup").Add<popup_core>();
    kit::CloseButton(kit::Dialog(popup, "TITLE", {800, 600}).card).OnClick(popup, &popup_core::close);

    // The button lies under the dialog and listens for Escape too. Neither this click nor the
    // first Escape may reach it; that key closes the popup, and the second one gets through.
    Tap(Middle(behind));
    Stroke(Key::Escape);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(popup.object().IsActive());

    Stroke(Key::Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AButtonShrinksWhileHeld) {
    auto button = kit::PushButton(screen, "GO");
    Point(Down, Middle(button));
    EXPECT_FLOAT_EQ(button.object().LocalScale().x, 0.94f);
    // The pointer is let go at the corner of the screen, away from the button, which must still
    // return to full size.
    Point(Up, {});
    EXPECT_FLOAT_EQ(button.object().LocalScale().x, 1);
}

TEST_F(KitTest, TheBackKeyClosesAPopupAndDestroysAnythingElse) {
    // A Ref turns empty when its object is destroyed, which is how the test tells a popup that was
    // merely hidden from a notice that is gone. One key stroke has to deal with both.
    const Ref<Object> popup = kit::Group(screen, "Popup").With<popup_core>().With<back_android>();
    const Ref<Object> notice = kit::Group(screen, "Notice").With<back_android>();
    Stroke(Key::Escape);

    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(notice);
}

TEST_F(KitTest, AListFollowsADragCoastsOnAndSpringsBackToItsEnd) {
    auto list = List();
    // Starts at a value that no scroll position has, so a callback that never ran cannot pass for
    // a result.
    float reported = -1;
    list->on_change.Add([&](Vec2 position) { reported = position.y; });
    RunFrames();
    EXPECT_EQ(list->VerticalPosition(), 1);

    // Dragging up by 300 of the 500 hidden moves the position from 1 to 1 - 0.6 = 0.4. The pointer
    // stays down until the release below, which leaves the list its speed.
    Pull({200, 100}, {200, 400});
    EXPECT_NEAR(reported, 0.4f, 0.01f);
    Point(Up, {200, 400});
    EXPECT_GT(list->velocity.y, 1000);

    RunSeconds(2);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(list->velocity, Vec2{});
    // The end of the content lies on the bottom edge of the view again, so no overshoot remains.
    EXPECT_FLOAT_EQ(list->content->WorldRect().min.y, 0);
}

TEST_F(KitTest, AListScrollsByWheelAndByItsBar) {
    auto list = List();
    Point(Move, {200, 200});
    Input::FeedWheel({0, -1});
    RunSeconds(1);
    EXPECT_NEAR(list->VerticalPosition(), 1 - list->wheel_step / 500, 0.001f);
    // The handle shows the visible share: 500 of 1000.
    EXPECT_FLOAT_EQ(list->bar->Size(), 0.5f);

    Pull(Middle(list->bar->handle), {380, 0});
    EXPECT_EQ(list->VerticalPosition(), 0);
}

TEST_F(KitTest, AListKeepsAPositionThatWasSetBeforeItWasFilled) {
    auto list = List();
    list->SetNormalizedPosition(0.25f);
    // Ten more rows raise the hidden height from 500 to 1500. The list must keep the fraction 0.25
    // and not the distance, once layout has had frames to settle.
    for (int row = 0; row < 10; ++row) kit::Panel(list->content).Wide(100);
    RunFrames(3);

    EXPECT_FLOAT_EQ(list->VerticalPosition(), 0.25f);
}

TEST_F(KitTest, ASliderFollowsThePointerWithinItsLimits) {
    auto slider = kit::SliderBar(screen, 400, 100);
    // On a bar 400 wide with values up to 100, the middle is 50 and 100 further right adds 25.
    Tap(Middle(slider) + Vec2{100, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 75);
    Pull(Middle(slider), {0, 0});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(KitTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto field = kit::TextField(screen);
    std::string changed;
    std::string submitted;
    field->character_limit = 5;
    field->on_change.Add([&](const std::string& text) { changed = text; });
    field->on_submit.Add([&](const std::string& text) { submitted = text; });
    field->SetValue("Ruby");

    Type("x");
    EXPECT_EQ(field->Value(), "Ruby") << "without the keyboard";
    Tap(Middle(field));
    // Seven characters would break the limit of 5, so the old "Ruby" must give way to the new
    // text. The line break is dropped.
    Type("Ж\n語é");
    EXPECT_EQ(changed, "Ж語é");

    // The cursor moves before é and 語 is deleted whole, though it takes several bytes. Two
    // characters remain, so three of the six typed ones fit. At the start of the text Backspace
    // has nothing to delete.
    Stroke(Key::Left);
    Stroke(Key::Backspace);
    Type("abcdef");
    Stroke(Key::Home);
    Stroke(Key::Backspace);
    Stroke(Key::Enter);
    EXPECT_EQ(submitted, "Жabcé");
}

TEST_F(KitTest, ADropdownOffersItsOptionsOverEverythingAndClosesOnAnyClick) {
    auto dropdown = kit::DropdownField(screen, {"easy", "normal", "hard"}).At(kit::kBottom);
    std::vector<int> choices;
    dropdown->on_change.Add([&](int index) { choices.push_back(index); });

    Tap(Middle(dropdown));
    // A click beside the options closes the list without a choice, so `choices` holds just the
    // later one.
    Tap({10, 10});
    EXPECT_FALSE(dropdown->IsOpen());

    Tap(Middle(dropdown));
    // This block is added after the list opened and covers the screen. The option must still
    // receive the click.
    kit::Block(screen, theme::kDim);
    Tap(Middle(*Scenes::FindByName("hard")));
    EXPECT_THAT(choices, testing::ElementsAre(2));
    EXPECT_EQ(dropdown->caption->text, "hard");
    EXPECT_FALSE(dropdown->IsOpen());
}

}  // namespace
}  // namespace zentrail
