#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/gleam.h"
#include "content/kit/motion.h"
#include "content/kit/theme.h"
#include "content/kit/widget.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "meta/widgets/btn_switch.h"

/// The pieces that every screen is made of. Each function adds one to the middle of its parent, in front of what is
/// there, and returns a `Widget` (widget.h) with which to place it, style it and bind it:
///
///     auto bar = kit::Block(root, theme::kNight).AlongTop(112);
///     kit::IconButton(bar, "back").At(kit::kLeft, {24, 0}).OnClick(home, &Home::Back).OnKey(Key::Escape);
///     auto coins = kit::Pill(bar, "coin").At(kit::kRight, {-24, 0});
///     wallet.coin_txt = coins.Caption();
///     wallet.icon_coin = coins.Picture();
///
///     auto dialog = kit::Dialog(popup, "PAUSED", {720, 560});
///     popup.note_txt = kit::Label(dialog, "").Tinted(theme::kGold);
///     kit::PushButton(dialog, "RESUME", theme::kGo, "play").OnClick(popup, &Pause::Resume, false);
///     kit::CloseButton(dialog.card).OnClick(popup, &Pause::close);
///
/// Lengths are reference units. A screen is at least 1920 × 1080 and grows in one direction, so anchor to its edges.
/// An `icon` is the name of a picture in assets/art/ui.
namespace zentrail::kit {

/// An invisible holder that fills its parent until it is given a size and a place.
Widget<> Group(Parent parent, std::string name);

/// These line up their active children and take their size, unless given one; `->` reaches `alignment`, `padding`
/// and `shares_length`. Their children need no `At`.
Widget<Stack> Row(Parent parent, float spacing = theme::kGap);
Widget<Stack> Column(Parent parent, float spacing = theme::kGap);
Widget<Stack> Grid(Parent parent, int columns, float spacing = theme::kGap);

/// Surfaces, which stop the pointer. A block is a plain rectangle and a backdrop the menus' dark gradient; both fill
/// their parent. A panel is rounded and outlined; a well is a darker hollow within one.
Widget<Image> Block(Parent parent, Color color);
Widget<Image> Backdrop(Parent parent);
Widget<Image> Panel(Parent parent, Vec2 size = {}, Color fill = theme::kPanel);
Widget<Image> Well(Parent parent, Vec2 size = {}, Color fill = theme::kBackground);

/// One outlined line, as wide as its text. Once given a `Width` or stretched, it shrinks its text to fit.
Widget<Text> Label(Parent parent, std::string text, float font_size = theme::kBodyText);

/// Running text without an outline, wrapped and if need be shrunk to fit its box.
Widget<Text> Paragraph(Parent parent, std::string text, Vec2 size, float font_size = theme::kBodyText);

/// The `line_spacing` at which a text with an empty line between every two reads as if it had none.
inline constexpr float kBlankLineSpacing = 0.66f;

/// A picture that keeps its shape within its box and lets the pointer through.
Widget<Image> Icon(Parent parent, std::string_view icon, float size = 72);
Widget<Image> Icon(Parent parent, Sprite sprite, Vec2 size);

/// Slowly turning light, to go behind a prize.
Widget<Image> Rays(Parent parent, float size, Color color = theme::kGold.WithAlpha(0.5f));

/// A well with a glow and rays in it, to show a prize in.
Widget<Image> Showcase(Parent parent, Vec2 size);
Widget<Image> Spinner(Parent parent, float size = 96);

/// An icon and a value on a dark capsule, 300 × 68.
Widget<Image> Pill(Parent parent, std::string_view icon, std::string text = "0");

/// A title on a band with folded ends; `Caption` is its text.
Widget<> Ribbon(Parent parent, std::string title, float width, const theme::Tone& tone = theme::kDanger);

/// 440 × 108 and named after its caption. Icon and caption follow whatever size it is given.
Widget<Button> PushButton(Parent parent, std::string caption, const theme::Tone& tone = theme::kPlain,
                          std::string_view icon = {});

/// 108 × 108 and named after its icon.
Widget<Button> IconButton(Parent parent, std::string_view icon, const theme::Tone& tone = theme::kPlain);

/// 300 × 96, with a "coin" or "gold" icon and an amount.
Widget<Button> PriceButton(Parent parent, int price = 0, std::string_view currency = "coin");

/// A red cross named "close" on the parent's top right corner. Escape presses it.
Widget<Button> CloseButton(Parent card);

/// A bar that only shows; `SetSize(0..1)` fills it.
Widget<ScrollBar> ProgressBar(Parent parent, Vec2 size, Color fill = theme::kGold);

/// A bar with a knob that the player drags, from 0 to `max_value`.
Widget<Slider> SliderBar(Parent parent, float width, float max_value = 1);

/// 184 × 88 and on. It does not flip by itself: its `OnClick` listener calls `on` or `off`.
Widget<btn_switch> Switch(Parent parent);

Widget<InputField> TextField(Parent parent, float width = 720);
Widget<Dropdown> DropdownField(Parent parent, std::vector<std::string> options, float width = 380);

/// These fill their parent. Add the items to `list->content`, a `Stack`. A list scrolls down and keeps a lane for its
/// bar on the right; in a list of one column, items may be `Wide`. A strip scrolls sideways.
Widget<ScrollView> ScrollList(Parent parent, int columns = 1, float spacing = theme::kGap);
Widget<ScrollView> ScrollStrip(Parent parent, float spacing = theme::kGap);

/// A row of three stars, each a gold one over an empty one.
struct Stars : Widget<Stack> {
    std::vector<Ref<Object>> filled;
    std::vector<Ref<Object>> empty;
};
Stars StarRow(Parent parent, int earned = 0, float star_size = 64);

/// A dialog's body: a centred column within the card. What is placed freely goes on `card` instead.
struct DialogBody : Widget<Stack> {
    Widget<Image> card;
    Widget<Text> title;

    /// Swallows clicks beside the card; its `OnClick` hears them.
    Widget<Button> outside;
};

/// Stretches `root` over its parent, dims what lies behind it and puts a card under a title ribbon (none for an empty
/// title) in the middle. If `root` carries a popup, the card becomes its `panel`. The ribbon takes the card's top 84
/// units and rises 52 above it, so a card can be up to 940 high.
DialogBody Dialog(Parent root, std::string title, Vec2 size);

/// A hidden dialog with an icon and a few words, which its buttons hide again. The words may hold colour markup.
struct NoticeBox : Widget<> {
    Widget<Text> message;
};
NoticeBox Notice(Parent parent, std::string title, std::string_view icon, std::string text = "");

}  // namespace zentrail::kit
