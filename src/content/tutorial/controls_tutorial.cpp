/*
 * Builds the dialog that teaches the two pedals in three steps. `ControlsTutorial` puts a
 * `tutorial_GUI` on the root and a card under it, then hangs the pedals and the lasting buttons on
 * the card itself, while the parts of a step hang in a group of their own. The groups and the two
 * cars in the air are handed to the `tutorial_GUI`, whose methods answer the clicks and keys.
 */
#include "content/garage/car_picture.h"
#include "content/home/track_pictures.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/tutorial/tutorial_screens.h"
#include "engine/ui/canvas.h"
#include "meta/tutorial/tutorial_gui.h"

namespace zentrail {
namespace {

// Half the width is 520, so the pedals' centres at 676 stand 156 outside the picture and 174
// inside the edge of the 1700 wide card.
constexpr Vec2 kSceneSize{1040, 520};
constexpr Vec2 kCarBox{340, 200};
// Shared by the BRAKE caption and the arrows for what that pedal does, so that colour ties them
// together; GAS uses `theme::kGoodText` in the same way.
constexpr Color kBrakeColor = Color::Hex(0xFF8A50);

/// The pedals stand on either side of the scene, this far from the card's middle.
constexpr float kPedalX = 676;

/// One step of the tutorial, and the picture within it.
struct Step {
    // Whatever belongs to one step alone goes in here and not on the card, so that it comes and
    // goes with the step.
    kit::Widget<> group;
    kit::Widget<> scene;
};

Step AddStep(kit::Parent card, int number, const std::string& art, std::string lesson) {
    auto group = kit::Group(card, "Step");
    auto scene = kit::Group(group, "Scene").At(kit::kTop, {0, -104}).Size(kSceneSize.x, kSceneSize.y);
    kit::Group(scene, "Picture")
        .Fill(kRimInset)
        .With<Image>(Sprite::Load("art/tutorial/" + art + ".svg"), Image::Fit::Cover);
    PictureRim(scene);
    // The total is fixed in this text, so another step needs it changed too.
    kit::Label(scene, std::to_string(number) + "/3", 40).At(kit::kTopLeft, {32, -22});
    kit::Paragraph(group, std::move(lesson), {1500, 80}, 46).At(kit::kBottom, {0, 176});
    return {group, scene};
}

template <class Show>
void NextButton(const Step& step, tutorial_GUI& popup, Show show) {
    // Part of the step's group, since each step leads on to a different one.
    kit::PushButton(step.group, "NEXT", theme::kPlain, "next")
        .Width(340)
        .At(kit::kBottomRight, {-48, 44})
        .OnClick(popup, show);
}

void PointAtPedal(const Step& step, float x) {
    // `x` is the pedal's centre; the hand stands 16 to the right of it, so -676 gives -660.
    kit::Icon(step.group, "hand", 116).At(kit::kCenter, {x + 16, -128}).With<kit::Bob>(Vec2{0, 10}, 0.8f);
}

void OnTheGround(kit::Parent card, tutorial_GUI& popup) {
    const Step step = AddStep(card, 1, "road", "GAS drives on. BRAKE slows you down, and then reverses.");
    CarPicture(step.scene, 0, kCarBox).At(kit::kBottom, {0, 124});
    // Each arrow bobs the way it points: this one 12 to the left, the one for GAS 12 to the right.
    kit::Icon(step.scene, "back", 130)
        .At(kit::kCenter, {-310, -30})
        .Tinted(kBrakeColor)
        .With<kit::Bob>(Vec2{-12, 0}, 1.0f);
    kit::Icon(step.scene, "next", 130)
        .At(kit::kCenter, {310, -30})
        .Tinted(theme::kGoodText)
        .With<kit::Bob>(Vec2{12, 0}, 1.0f);
    NextButton(step, popup, &tutorial_GUI::show_step_2);
    popup.group_gas_brake = step.group;
}

/// Returns the car. A `side` of 1 turns it nose up, and one of -1 nose down.
Object& Jump(const Step& step, float side, Color color) {
    auto arrow = kit::Icon(step.scene, Sprite::Load("art/tutorial/turn.svg"), {130, 220}).At(kit::kCenter, {270, 90});
    // A scale of -1 mirrors the arrow top to bottom, so one picture serves both turns. The car is
    // not turned here but returned for `tutorial_GUI` to hold.
    arrow.Tinted(color).object().SetLocalScale({1, side});
    return CarPicture(step.scene, 0, kCarBox).At(kit::kCenter, {0, 76});
}

void InTheAir(kit::Parent card, tutorial_GUI& popup) {
    const Step gas = AddStep(card, 2, "jump", "In the air, GAS lifts the nose. Now try BRAKE!");
    popup.group_gas_air = gas.group;
    popup.car_for_gas_air = Jump(gas, 1, theme::kGoodText);
    // The minus sign is meant: the picture shows what GAS does, but the lesson ends by asking for
    // BRAKE, which stands on the left.
    PointAtPedal(gas, -kPedalX);
    NextButton(gas, popup, &tutorial_GUI::show_step_3);

    // The last step has no NEXT button; PLAY on the card leads out of it.
    const Step brake = AddStep(card, 3, "jump", "In the air, BRAKE dips the nose. Land on your wheels!");
    popup.group_brake_air = brake.group;
    popup.car_for_brake_air = Jump(brake, -1, kBrakeColor);
}

kit::Widget<Image> Pedal(kit::Parent card, const std::string& caption, std::string_view art, Color color, float x) {
    const Sprite sprite = theme::Art(art);
    const Vec2 size = sprite.Size() * 0.88f;
    // Half the height in `y` puts the foot of each pedal at -70 whatever its size: one 264 high
    // has its centre at 62, and 62 - 132 is -70.
    auto pedal = kit::Icon(card, sprite, size).Named(caption).At(kit::kCenter, {x, size.y / 2 - 70});
    // The caller gives this image an `OnClick`, so the pointer has to reach it.
    pedal->takes_pointer = true;
    kit::Label(pedal, caption, 44).At(kit::kBottom, {0, 32}).Tinted(color);
    return pedal;
}

}  // namespace

void ControlsTutorial(Object& root) {
    root.DestroyWithScene();
    root.Add<Canvas>(sorting::kQuestions);
    // Added before the card, which is built on it and whose buttons are bound to its methods.
    auto& popup = root.Add<tutorial_GUI>();
    const auto card = kit::Dialog(popup, "CONTROLS", {1700, 900}).card;
    Pedal(card, "BRAKE", "race/pedal_brake", kBrakeColor, -kPedalX)
        .OnClick(popup, &tutorial_GUI::brake)
        .OnKey(Key::Left);
    Pedal(card, "GAS", "race/pedal_gas", theme::kGoodText, kPedalX)
        .OnClick(popup, &tutorial_GUI::gas)
        .OnKey(Key::Right);
    OnTheGround(card, popup);
    InTheAir(card, popup);

    kit::PushButton(card, "AGAIN", theme::kPlain, "retry")
        .Width(340)
        .At(kit::kBottomLeft, {48, 44})
        .OnClick(popup, &tutorial_GUI::refresh);
    kit::PushButton(card, "PLAY", theme::kGo, "play")
        .At(kit::kBottom, {0, 44})
        .OnClick(popup, &tutorial_GUI::close_and_start_game);
    popup.close_btn = kit::CloseButton(card).OnClick(popup, &tutorial_GUI::close);
}

}  // namespace zentrail
