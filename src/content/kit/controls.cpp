/*
 * Builds the controls that the player works: buttons, switches, sliders, fields and scrolling
 * lists. Private helpers draw the shapes, and the public functions add the behaviour and link it
 * to its parts. A push button, for instance, is a Keycap made pressable, with a ButtonFace to
 * arrange its icon and caption. The result is a widget around the component that callers need, so
 * they can go on to size, place and connect it.
 */
#include "content/kit/button_face.h"
#include "content/kit/kit.h"
#include "engine/ui/clip.h"
#include "meta/widgets/button_helper.h"

namespace zentrail::kit {
namespace {

constexpr float kFieldHeight = 96;
constexpr float kBarLane = 40;

/// Room around a list's items for badges and glows that stick out.
constexpr float kListPadding = 16;

// Gives just the look of a key and its gleam; the caller decides what pressing it does.
Widget<Image> Keycap(Parent parent, std::string name, const theme::Tone& tone, Vec2 size) {
    return Widget(parent->AddChild(std::move(name)).Add<Image>(theme::ButtonSprite(tone)))
        .Size(size.x, size.y)
        .With<Gleam>();
}

// The radius is half the shorter side, so the ends are fully round: 184 × 88 gets 44, and 72 × 72
// becomes a circle.
Widget<Image> Capsule(Parent parent, std::string name, Color fill, Vec2 size) {
    auto capsule = Panel(parent, size).Named(std::move(name));
    capsule->sprite = theme::PanelSprite(fill, std::min(size.x, size.y) / 2);
    return capsule;
}

Widget<Image> SwitchState(Parent parent, bool is_on) {
    auto state = Capsule(parent, is_on ? "On" : "Off", is_on ? theme::kGo.face : theme::kBackground, {184, 88});
    // A knob of 72 in a height of 88 leaves 8 above and below, and the same 8 is kept at the end.
    // The word moves 34 the other way to make room.
    Capsule(state, "Knob", is_on ? theme::kText : theme::kMuted.gloss, {72, 72})
        .At(is_on ? kRight : kLeft, {is_on ? -8.0f : 8.0f, 0});
    Label(state, is_on ? "ON" : "OFF", 34).At(kCenter, {is_on ? -34.0f : 34.0f, 0});
    return state;
}

// The view clips, and the content inside it is what moves. The caller still has to anchor the
// content, which decides the direction in which it grows.
Widget<ScrollView> Scroller(Parent parent, Margins view_margins, int columns, float spacing) {
    Widget scroller(Block(parent, Color::Clear()).Named("Scroll").Add<ScrollView>());
    auto content = Grid(Group(scroller, "View").Fill(view_margins).With<Clip>(), columns, spacing).Named("Content");
    content->padding = {kListPadding, kListPadding};
    scroller->content = content;
    return scroller;
}

// The ScrollBar belongs to the lane, 40 wide, while the visible track is only 40 - 2 × 12 = 16, so
// the bar is easier to hit than it looks. A radius of 8 rounds the track's ends fully.
Widget<ScrollBar> SideBar(Parent list) {
    auto lane = Block(list, Color::Clear()).Named("Bar").AlongRight(kBarLane, 0, kListPadding);
    auto track = Block(lane, theme::kNight).Fill({12, 0, 12, 0});
    auto handle = Block(track, theme::kFaintText).Named("Handle");
    track->sprite = handle->sprite = theme::RoundedSprite(8);
    Widget bar(lane.Add<ScrollBar>());
    bar->is_vertical = true;
    bar->handle = handle;
    return bar;
}

}  // namespace

Widget<Button> PushButton(Parent parent, std::string caption, const theme::Tone& tone, std::string_view icon) {
    // The name is copied from the caption here, before the caption is moved into the label below.
    auto button = Keycap(parent, caption.empty() ? "Button" : caption, tone, {440, theme::kButtonHeight}).Pressable();
    auto& face = button.Add<ButtonFace>();
    if (!icon.empty()) face.icon = Icon(button, icon);
    face.caption = Label(button, std::move(caption));
    return button;
}

Widget<Button> IconButton(Parent parent, std::string_view icon, const theme::Tone& tone) {
    auto button = Keycap(parent, std::string(icon), tone, {theme::kButtonHeight, theme::kButtonHeight}).Pressable();
    button.Add<ButtonFace>().icon = Icon(button, icon);
    return button;
}

// Shows the bare number, which a caller can replace later through the button's caption.
Widget<Button> PriceButton(Parent parent, int price, std::string_view currency) {
    return PushButton(parent, std::to_string(price), theme::kBuy, currency).Named("Buy").Size(300, kFieldHeight);
}

// Sticks out over the card's top right corner by 30 and 34. Escape works it too.
Widget<Button> CloseButton(Parent card) {
    return IconButton(card, "close", theme::kDanger).Size(96, 96).At(kTopRight, {30, 34}).OnKey(Key::Escape);
}

Widget<Slider> SliderBar(Parent parent, float width, float max_value) {
    Widget slider(Block(parent, Color::Clear()).Named("Slider").At(kCenter).Size(width, 88).Add<Slider>());
    auto track = Capsule(slider, "Track", theme::kNight, {width, 32});
    slider->max_value = max_value;
    // Fastened to the left end over the track's full height, so the fill can grow to the right.
    slider->fill = Capsule(track, "Fill", theme::kGold, {width, 32}).Span({kBottomLeft, kTopLeft});
    // Moved left by half its width, the knob has its middle on the track's end when the value is
    // zero.
    slider->handle = Capsule(slider, "Knob", theme::kText, {60, 60}).At(kLeft, {-30, 0});
    return slider;
}

Widget<btn_switch> Switch(Parent parent) {
    Widget toggle(parent->AddChild("Switch").Add<btn_switch>());
    toggle->btn_on = SwitchState(toggle, true);
    // Both states lie in the same place and exactly one shows; a new switch is on.
    toggle->btn_off = SwitchState(toggle, false).Hidden();
    toggle.Size(184, 88).Pressable();
    return toggle;
}

Widget<InputField> TextField(Parent parent, float width) {
    Widget field(Panel(parent, {width, 120}, theme::kText).Named("Field").Add<InputField>());
    // Selection, text and caret are added in this order so that the selection lies behind the
    // words and the caret in front. The selection has no width until something is selected.
    field->selection = Block(field, theme::kPlain.gloss).Named("Selection").At(kCenter).Size(0, 76).Hidden();
    field->label = Widget(Group(field, "Text").Fill({32, 0, 32, 0}).Add<Text>()).FontSize(60).Tinted(theme::kInk);
    field->caret = Block(field, theme::kPlain.lip).Named("Caret").At(kCenter).Size(5, 72).Hidden();
    return field;
}

Widget<Dropdown> DropdownField(Parent parent, std::vector<std::string> options, float width) {
    auto key = Keycap(parent, "Dropdown", theme::kPlain, {width, kFieldHeight}).With<button_helper>();
    Widget dropdown(key.Add<Dropdown>());
    dropdown->options = std::move(options);
    // The 76 on the right keep long options clear of the arrow, which needs 48 + 24 = 72.
    dropdown->caption = Label(key, "", 40).Fill({24, 4, 76, theme::kLip});
    Icon(key, "chevron_down", 48).At(kRight, {-24, 2});
    dropdown->list_background = theme::PanelSprite(theme::kNight, 36, theme::kRaised);
    // Runs after this function has returned, whenever the list is built, so the width is captured
    // by value.
    dropdown->add_option = [width](Object& list, const std::string& option, bool is_chosen) -> Button& {
        return *PushButton(list, option, is_chosen ? theme::kBuy : theme::kQuiet).Size(width, 88);
    };
    // Comes after the options and the caption, both of which it needs to show the first option.
    dropdown->SetValue(0);
    return dropdown;
}

Widget<ScrollView> ScrollList(Parent parent, int columns, float spacing) {
    auto list = Scroller(parent, {.right = kBarLane}, columns, spacing);
    // Held at both upper corners, the content takes the view's width and grows downwards. The
    // right margin above keeps the items off the bar.
    list->content->layout = {.anchor_min = kTopLeft, .anchor_max = kTopRight, .pivot = kTop, .size = {}};
    list->bar = SideBar(list);
    return list;
}

Widget<ScrollView> ScrollStrip(Parent parent, float spacing) {
    auto strip = Scroller(parent, {}, Stack::kRow, spacing);
    strip->is_vertical = false;
    // The same turned sideways: the content takes the view's height and grows to the right, in a
    // single row without a bar.
    strip->content->layout = {.anchor_min = kBottomLeft, .anchor_max = kTopLeft, .pivot = kLeft, .size = {}};
    return strip;
}

}  // namespace zentrail::kit
