/*
 * Builds the plain surfaces, the line-ups and the dialogs by adding a child object to the parent,
 * giving it its main component and handing back a `Widget`. Small pieces go through `Surface` or
 * `Lineup`; `Dialog` composes them, and `Notice` builds on `Dialog`. Children added later lie in
 * front, so the order of the calls within a function is also the drawing order.
 */
#include "content/kit/kit.h"
#include "engine/ui/shadow.h"
#include "foundation/popups/popup_core.h"
#include "meta/widgets/text_helper.h"

namespace zentrail::kit {
namespace {

constexpr float kRibbonHeight = 120;
constexpr float kRibbonRise = 52;
constexpr float kCardRadius = 40;
constexpr float kCardMargin = 44;

Widget<Image> Surface(Parent parent, std::string name, Sprite sprite, Vec2 size) {
    return Widget(parent->AddChild(std::move(name)).Add<Image>(sprite)).Size(size.x, size.y);
}

Widget<Stack> Lineup(Parent parent, std::string name, int columns, float spacing) {
    Widget lineup(parent->AddChild(std::move(name)).Add<Stack>());
    lineup->columns = columns;
    lineup->spacing = {spacing, spacing};
    return lineup;
}

}  // namespace

Widget<> Group(Parent parent, std::string name) { return Edit(parent->AddChild(std::move(name))).Fill(); }

Widget<Stack> Row(Parent parent, float spacing) { return Lineup(parent, "Row", Stack::kRow, spacing); }
Widget<Stack> Column(Parent parent, float spacing) { return Lineup(parent, "Column", 1, spacing); }
Widget<Stack> Grid(Parent parent, int columns, float spacing) { return Lineup(parent, "Grid", columns, spacing); }

Widget<Image> Block(Parent parent, Color color) { return Surface(parent, "Block", {}, {}).Tinted(color).Fill(); }
Widget<Image> Backdrop(Parent parent) { return Surface(parent, "Backdrop", theme::Art("backdrop"), {}).Fill(); }

Widget<Image> Panel(Parent parent, Vec2 size, Color fill) {
    return Surface(parent, "Panel", theme::PanelSprite(fill), size);
}

Widget<Image> Well(Parent parent, Vec2 size, Color fill) {
    return Surface(parent, "Well", theme::RoundedSprite(20), size).Tinted(fill);
}

Widget<Image> Pill(Parent parent, std::string_view icon, std::string text) {
    auto pill = Surface(parent, "Pill", theme::RoundedSprite(34), {300, 68}).Tinted(theme::kShade);
    pill->takes_pointer = false;
    // The negative inset and margin let the icon overhang: it runs from 8 left of the capsule to
    // 72 within it, and 68 + 2 * 6 = 80 high. The name matters, because `Picture` looks for a
    // child called "Icon".
    Icon(pill, icon).AlongLeft(80, -8, -6).Named("Icon");
    Label(pill, std::move(text)).Fill({80, 0, 26, 0}).Aligned(Align::Right);
    return pill;
}

Widget<> Ribbon(Parent parent, std::string title, float width, const theme::Tone& tone) {
    auto ribbon = Edit(parent->AddChild("Ribbon")).Size(width, kRibbonHeight);
    const Sprite tail = theme::RibbonTailSprite(tone);
    // The tails come before the band so that it covers their inner 38 of 100 units. The right one
    // is the left one mirrored about its own middle.
    Icon(ribbon, tail, {100, 100}).At(kLeft, {-62, -22});
    Icon(ribbon, tail, {100, 100}).At(kRight, {62, -22}).object().SetLocalScale({-1, 1});
    Surface(ribbon, "Band", theme::ButtonSprite(tone, 18), {}).Fill();
    Object& words = ribbon->AddChild("Title");
    words.Add<Text>(std::move(title), TextStyle{.size = theme::kTitleText});
    Edit(words).Fill({32, 16, 32, 22}).With<text_helper>();
    return ribbon;
}

DialogBody Dialog(Parent root, std::string title, Vec2 size) {
    Edit(root).Fill();
    // Added before the card, so that it lies behind it and receives only the clicks that the card
    // does not stop.
    const Widget outside(Block(root, theme::kDim).Named("Outside").Add<Button>());

    // Read now, because `title` is moved from further down.
    const bool has_title = !title.empty();
    auto card = Surface(root, "Card", theme::PanelSprite(theme::kRaised, kCardRadius), size);
    // Lowering the card by half the ribbon's rise centres the two together: a card 560 high spans
    // -306 to 254, and the ribbon ends at 254 + 52 = 306.
    card.At(kCenter, {0, has_title ? -kRibbonRise / 2 : 0}).With<Shadow>(Color::Black().WithAlpha(0.3f), Vec2{0, -14});
    // The radius shrinks by the same 13 as the inset, which keeps the rim equally wide round the
    // corners.
    Surface(card, "Face", theme::RoundedSprite(kCardRadius - 13), {}).Tinted(theme::kPanel).Fill(13);
    if (auto* popup = root->Find<popup_core>()) popup->panel = card;

    // The ribbon's band reaches 120 - 52 = 68 into the card, so a top margin of 96 leaves 28 free
    // below it.
    auto body = Column(card).Named("Body").Fill({kCardMargin, has_title ? 96 : kCardMargin, kCardMargin, kCardMargin});
    auto ribbon = Ribbon(card, std::move(title), std::min(size.x - 280, 760.0f)).At(kTop, {0, kRibbonRise});
    ribbon->SetActive(has_title);
    return {body, card, ribbon.Caption(), outside};
}

NoticeBox Notice(Parent parent, std::string title, std::string_view icon, std::string text) {
    auto notice = Group(parent, "Notice").Hidden();
    auto dialog = Dialog(notice, std::move(title), {1080, 580});
    // Well, gap and button need 284 + 24 + 108 = 416 of the body's 580 - 96 - 44 = 440.
    auto well = Well(dialog, {980, 284});
    Icon(well, "glow", 284).At(kLeft, {8, 0}).Tinted(theme::kGold.WithAlpha(0.35f));
    Icon(well, icon, 204).At(kLeft, {48, 0});
    auto message = Paragraph(well, std::move(text), {}).Fill({300, 16, 32, 16}).Aligned(Align::Left);
    message->style.markup = true;

    // The handle is captured by value, since the local is gone when a button is clicked. `outside`
    // gets no listener, so a click beside the card leaves the notice open.
    const auto hide = [notice] { notice.Hidden(); };
    PushButton(dialog, "OK", theme::kGo).OnClick(hide).OnKey(Key::Enter);
    CloseButton(dialog.card).OnClick(hide);
    return {notice, message};
}

}  // namespace zentrail::kit
