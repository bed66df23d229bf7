/*
 * Makes the building blocks of track lists: a pressable card, its footer with the best result, and
 * a grid that adapts to its width. AddTrackCard returns a card with two looks in the same place,
 * the locked one showing at first. The caller fills both, starting from CardFooter, and then
 * switches between them.
 */
#include "content/home/track_cards.h"

#include "engine/ui/shadow.h"
#include "meta/widgets/button_helper.h"

namespace zentrail {
namespace {

constexpr float kCardGap = 24;

// Counts the columns anew each frame, so the grid follows a change of width. A card takes 584 + 24
// = 608: a width of 1848 gives 3 columns and 2448 gives 4. A width below 608, even zero, still
// gives one.
class FitColumns : public Component {
    void OnFrame() override {
        object().Get<Stack>().columns = std::max(1, FloorToInt(object().Size().x / (TrackCard::kSize.x + kCardGap)));
    }
};

}  // namespace

kit::Widget<Button> PressableCard(kit::Parent parent, Vec2 size) {
    auto card = kit::Panel(parent, size);
    card->sprite = theme::PanelSprite(theme::kPanel, 34);
    card.Add<Shadow>(Color::Black().WithAlpha(0.3f), Vec2{0, -10});
    auto button = card.With<kit::Gleam>().Pressable();
    // The helper is fetched here and not added, so Pressable has to come first.
    card.object().Get<button_helper>().zoom_rate = 0.97f;
    return button;
}

kit::Widget<> PlaySign(kit::Parent parent, Vec2 size, const theme::Tone& tone) {
    auto sign = kit::Edit(parent->AddChild("Go")).Size(size.x, size.y).With<Image>(theme::ButtonSprite(tone, 20));
    kit::Icon(sign, "play", size.y * 0.6f).At(kit::kCenter, {0, 4});
    return sign;
}

TrackCard AddTrackCard(kit::Parent list, const Level& track) {
    auto card = PressableCard(list, TrackCard::kSize).Named("Track" + std::to_string(track.index));
    auto preview = kit::Group(card, "Preview").Fill(TrackCard::kPictureMargins);
    kit::Widget picture(preview.Add<Image>(track.preview, Image::Fit::Cover));
    // A dividing line whose top, at 99 + 5 = 104, meets the lower edge of the picture.
    kit::Block(card, theme::kInk).AlongBottom(5, TrackCard::kFooterHeight - 5, kRimInset);
    auto unlocked = kit::Group(card, "Unlocked").Hidden();
    auto locked = kit::Group(card, "Locked");
    PictureRim(card);

    auto number = kit::Panel(card, {68, 68}).At(kit::kTopLeft, {26, -26});
    number->sprite = theme::PanelSprite(theme::kBuy.face, 34);
    kit::Label(number, std::to_string(track.index + 1), 40);
    auto name = kit::Label(card, "", 48).Span({kit::kTopLeft, kit::kTopRight}, {108, 26, 28, -94}).Aligned(Align::Left);
    return {card, picture, name, unlocked, locked};
}

kit::Widget<ScrollView> TrackGrid(kit::Parent parent) {
    auto list = kit::ScrollList(parent, 3, kCardGap).Fill({32, 0, 0, 0});
    list->content->Get<Stack>().padding = {0, kCardGap};
    list->content->Add<FitColumns>();
    return list;
}

kit::Widget<> CardFooter(kit::Parent look) {
    return kit::Group(look, "Footer").AlongBottom(TrackCard::kFooterHeight - 18, 14, 30);
}

// Three stars of 58 with gaps of 58 / 12 take about 184, so the text can begin at 204. On the
// right the sign needs 96 - 6 = 90 of the 100 left free.
BestResult AddBestResult(kit::Parent footer) {
    auto stars = kit::StarRow(footer, 0, 58);
    stars.At(kit::kLeft);
    auto text = kit::Label(footer, "", 36).Fill({204, 0, 100, 0});
    PlaySign(footer, {96, 76}).At(kit::kRight, {6, 0});
    return {stars, text};
}

}  // namespace zentrail
