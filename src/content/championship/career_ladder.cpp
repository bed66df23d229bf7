/*
 * Builds the career as a horizontal strip of cards along a road and hands the parts to
 * CareerScreen, which answers the scrolling and the arrow buttons. A race's position in
 * CareerCards() decides its place on the strip, its careerIndex and the number on its card, so
 * reordering that list reorders the ladder. Every card has an unlocked and a locked face, and its
 * ChampionshipButton refers to both. Distances along the strip are multiples of
 * CareerScreen::itemDistance, so cards, road and end signs stay in step.
 */
#include "content/championship/career_ladder.h"

#include "content/data/career_catalog.h"
#include "content/home/home_frame.h"
#include "content/home/track_cards.h"
#include "online/modes/online_mode_manager.h"
#include "online/screens/career_screen.h"
#include "online/screens/championship_button.h"

namespace zentrail {
namespace {

constexpr Vec2 kCardSize{520, 620};
constexpr float kFooterHeight = 290;
constexpr float kBandHeight = 76;
// The picture ends where the footer begins; the veil of a locked card uses the same margins and so
// covers the picture alone.
constexpr kit::Margins kPictureMargins{kRimInset, kRimInset, kRimInset, kFooterHeight};
// Measured from the middle of the first card to the middle of the last, hence one distance fewer
// than there are cards: 40 cards span 39 distances.
constexpr float kLadderLength = (CareerScreen::itemCount - 1) * CareerScreen::itemDistance;

/// Shows how many of all the career's stars have been won.
class StarTally : public Component {
    // Counts anew each time the tally is enabled, so stars won since it was last shown are
    // included. Cards with 3, 2 and 0 stars add 5 to the sum. The object must also carry the Text
    // that is written here.
    void OnEnable() override {
        int won = 0;
        for (int card = 0; card < CareerScreen::itemCount; ++card) won += CareerScreen::ResultOf(card).stars;
        object().Get<Text>().text = fmt::format("{}/{}", won, CareerScreen::itemCount * OnlineModeManager::kMostStars);
    }
};

/// The strip under the picture, with an icon before its title.
kit::Widget<Text> Band(kit::Parent face, Color fill, std::string_view icon, std::string title) {
    // The band takes the top of the footer: it starts 290 - 76 = 214 above the card's bottom, and
    // its upper edge at 290 touches the picture.
    auto band = kit::Block(face, fill).AlongBottom(kBandHeight, kFooterHeight - kBandHeight, kRimInset);
    kit::Block(band, theme::kInk).AlongTop(5);
    kit::Block(band, theme::kInk).AlongBottom(5);
    auto row = kit::Row(band, 12);
    kit::Icon(row, icon, 54);
    return kit::Label(row, std::move(title), 38);
}

// The title stays empty here, and the returned text becomes the button's gameModeText. Any mode
// other than the two tested gets the trophy.
kit::Widget<Text> ModeBand(kit::Parent face, GameMode mode) {
    if (mode == GameMode::TimeTrial) return Band(face, theme::kPlain.face, "clock", "");
    if (mode == GameMode::LastManStanding) return Band(face, theme::kDanger.face, "flag", "");
    return Band(face, theme::kBuy.face, "trophy", "");
}

void UnlockedFace(ChampionshipButton& button, kit::Parent card) {
    // Starts hidden while the locked face starts visible, so a card looks locked until its button
    // says otherwise.
    auto face = kit::Group(card, "Unlocked").Hidden();
    button.unlockedGO = face;
    button.gameModeText = ModeBand(face, button.gameMode);

    auto stars = kit::StarRow(face, 0, 92);
    stars.At(kit::kBottom, {0, 116});
    button.activeStars = stars.filled;
    button.inactiveStars = stars.empty;

    auto best = kit::Well(face, {296, 80}).At(kit::kBottomLeft, {28, 28});
    kit::Label(best, "BEST", 26).At(kit::kLeft, {20, 0}).Tinted(theme::kFaintText);
    button.timeText = kit::Label(best, "", 40).Fill({92, 0, 16, 0});
    PlaySign(face, {152, 84}).At(kit::kBottomRight, {-28, 26});
}

void LockedFace(ChampionshipButton& button, kit::Parent card) {
    auto face = kit::Group(card, "Locked");
    button.lockedGO = face;
    auto veil = kit::Block(face, theme::kNight.WithAlpha(0.45f)).Fill(kPictureMargins);
    kit::Icon(veil, "lock", 130).At(kit::kCenter, {0, -10});
    Band(face, theme::kMuted.lip, "lock", "LOCKED");

    auto stars = kit::Row(face, 8).At(kit::kBottom, {0, 108});
    // Draws one star for each that unlocking takes, so the row follows kStarsToUnlock when that
    // changes.
    for (int star = 0; star < CareerScreen::kStarsToUnlock; ++star) kit::Icon(stars, "star_silver", 84);
    // No + 1 here, on purpose: the index counts from 0 and the printed numbers from 1, so a card's
    // index is the printed number of the card before it. Index 4 is shown as level 5 and asks for
    // stars on level 4.
    kit::Label(face, fmt::format("NEEDED ON LEVEL {}", button.careerIndex), 36)
        .At(kit::kBottom, {0, 44})
        .Tinted(theme::kFaintText);
}

// These belong to the card itself rather than to a face, so number, name and track can be read
// whether it is locked or not.
void Captions(ChampionshipButton& button, kit::Parent card) {
    auto number = kit::Panel(card, {84, 84}).At(kit::kTopLeft, {24, -24});
    number->sprite = theme::PanelSprite(theme::kBuy.face, 42);
    kit::Label(number, std::to_string(button.careerIndex + 1), 46);
    button.nameText = kit::Label(card, "", 48).Span({kit::kTopLeft, kit::kTopRight}, {120, 24, 26, -108});
    button.nameText->style.align = Align::Left;

    const bool is_whole_track = button.gameMode == GameMode::LastManStanding;
    auto tag = kit::Well(card, {is_whole_track ? 216.0f : 168.0f, 52}, theme::kNight.WithAlpha(0.85f));
    // The tag sits over the picture, 12 above its lower edge, at 290 + 12 = 302 from the card's
    // bottom.
    auto words = kit::Row(tag.At(kit::kBottomRight, {-24, kFooterHeight + 12}), 8);
    kit::Label(words, is_whole_track ? "FULL TRACK" : "TRACK", theme::kSmallText);
    button.trackText = kit::Label(words, "", theme::kSmallText).Tinted(theme::kGold);
    // A last man standing race covers the whole track, so a section number would mean nothing. The
    // text is hidden, not left out, which keeps button.trackText pointing at a real object in both
    // cases.
    button.trackText->object().SetActive(!is_whole_track);
}

void Card(kit::Parent layer, int index, const CareerCard& race) {
    // The strip scales the slot, and a press the card within it.
    auto slot = kit::Edit(layer->AddChild("Slot"));
    // Index 0 lands on the left end of the content and the last index on its right end, since the
    // content is exactly kLadderLength wide.
    slot.At(kit::kLeft, {static_cast<float>(index) * CareerScreen::itemDistance, 0});
    slot->SetScale(CareerScreen::itemSizeMin);
    auto& button = slot.Add<ChampionshipButton>();
    // The button's index and mode must be set before the faces and captions are built, because
    // ModeBand, LockedFace and Captions read them.
    button.careerIndex = index;
    button.level = LevelOf(race.track);
    button.trackIndex = race.section;
    button.gameMode = race.mode;

    auto card = PressableCard(slot, kCardSize).Named(fmt::format("Card{}", index + 1));
    card.OnClick(button, &ChampionshipButton::OnClick);
    button.previewImage = kit::Group(card, "Preview").Fill(kPictureMargins).Add<Image>(Sprite(), Image::Fit::Cover);
    UnlockedFace(button, card);
    LockedFace(button, card);
    PictureRim(card);
    Captions(button, card);
}

/// Stands on the road where one more card would, beyond the end of the ladder that `side` names.
void RoadEnd(kit::Parent strip, Vec2 side, std::string_view icon, std::string title, std::string words) {
    // The factor turns a side into a direction: 0 for the left gives -1 and 1 for the right gives
    // +1, so each sign stands one distance outside the ladder.
    auto place = kit::Edit(strip->AddChild("End")).At(side, {(side.x * 2 - 1) * CareerScreen::itemDistance, 0});
    auto column = kit::Column(kit::Panel(place, {416, 420}, theme::kBackground), 8);
    kit::Icon(column, icon, 150);
    kit::Label(column, std::move(title), 54).Tinted(theme::kGold);
    kit::Paragraph(column, std::move(words), {350, 120}, 32);
}

/// The road that leads from card to card.
void Road(kit::Parent strip) {
    const Sprite tarmac = Sprite::Load("art/championship/road.svg");
    // Longer than the ladder by one distance at each end, enough to run beneath the two signs.
    const Vec2 size{kLadderLength + 2 * CareerScreen::itemDistance, tarmac.Size().y};
    kit::Edit(strip->AddChild("Road")).Size(size.x, size.y).Add<Image>(tarmac, Image::Fit::Tile);
    RoadEnd(strip, kit::kLeft, "flag", "START", "Win two stars on a level to open the next one");
    RoadEnd(strip, kit::kRight, "trophy", "THE TOP", "A true champion collects every star");
}

void Strip(CareerScreen& career) {
    kit::Widget scroll(kit::Block(career, Color::Clear()).Named("Scroll").Add<ScrollView>());
    scroll->is_vertical = false;
    // One notch of the wheel moves the strip by one card.
    scroll->wheel_step = CareerScreen::itemDistance;
    scroll->on_change.Add(CareerScreen::OnScrollPositionChange);
    career.scroll = scroll;

    // A view without width lets the first and the last card reach the middle.
    auto view = kit::Edit(scroll.object().AddChild("View"));
    career.scrollContent = scroll->content = view->AddChild("Content");
    career.scrollContent->layout = {.pivot = kit::kLeft, .size = {kLadderLength, 0}};
    // The road is added before the three layers, so the cards lie over it. All cards begin in the
    // bottom layer.
    Road(career.scrollContent);
    career.ScrollBottomLayer = kit::Group(career.scrollContent, "Bottom");
    career.ScrollMiddleLayer = kit::Group(career.scrollContent, "Middle");
    career.ScrollTopLayer = kit::Group(career.scrollContent, "Top");
    for (int index = 0; const CareerCard& race : CareerCards()) Card(career.ScrollBottomLayer, index++, race);
}

void Surroundings(CareerScreen& career) {
    auto title = kit::Row(career, 16).At(kit::kTopLeft, {48, -32});
    kit::Icon(title, "trophy", 84);
    kit::Label(title, "CAREER", theme::kTitleText).Tinted(theme::kGold);
    kit::Pill(career, "star_gold").At(kit::kTopRight, {-48, -40}).Caption().With<StarTally>();

    // The arrows hang on the screen and not on the scrolled content, so they stay in place while
    // the cards move.
    kit::IconButton(career, "chevron_left")
        .At(kit::kBottom, {-650, 32})
        .OnClick(career, &CareerScreen::Step, -1)
        .OnKey(Key::Left);
    kit::IconButton(career, "chevron_right")
        .At(kit::kBottom, {650, 32})
        .OnClick(career, &CareerScreen::Step, 1)
        .OnKey(Key::Right);
}

}  // namespace

void CareerLadder(const HomeFrame& home, Object& panel) {
    auto& career = panel.Add<CareerScreen>();
    Strip(career);
    Surroundings(career);

    // The notice belongs to the home's overlay, not to this panel, so the panel's layout does not
    // confine it.
    const auto locked = kit::Notice(home.overlay, "LOCKED", "lock");
    career.lockedMessageObject = locked;
    career.lockedMessageText = locked.message;
}

}  // namespace zentrail
