/*
 * Builds the two panels on which a player picks a track. Time trial lists a row for each track
 * with three section buttons, and last man standing shows a grid with one card for each. Both
 * panels get their scrolling, map data and locked notice from the same helper. Their levels are
 * added in the order of the tracks, so a position in a screen's levels is also the track's index.
 */
#include "content/championship/mode_lists.h"

#include "content/data/track_catalog.h"
#include "content/home/home_frame.h"
#include "content/home/track_cards.h"
#include "engine/ui/shadow.h"
#include "meta/home/home_manager.h"
#include "meta/tracks/map_data.h"
#include "online/screens/last_man_standing_screen.h"
#include "online/screens/time_trial_screen.h"

namespace zentrail {
namespace {

constexpr float kHeadingHeight = 96;
constexpr Vec2 kRowSize{1800, 216};
constexpr Vec2 kSectionSize{372, 172};

void Heading(kit::Parent panel, std::string_view icon, std::string title, std::string goal) {
    // The heading takes the top 96 of the panel, and Bind starts the list at that same height, so
    // a change to kHeadingHeight moves both.
    auto row = kit::Row(kit::Block(panel, theme::kNight.WithAlpha(0.55f)).AlongTop(kHeadingHeight), 20);
    kit::Icon(row, icon, 72);
    kit::Label(row, std::move(title), 54).Tinted(theme::kGold);
    kit::Label(row, std::move(goal), 34);
}

void Bind(TrackChoiceScreen& screen, const HomeFrame& home, kit::Widget<ScrollView> list) {
    screen.scroll = list.Fill({32, kHeadingHeight, 0, 0});
    // The list is a child of the panel that carries the screen, so the reference that the callback
    // keeps lasts as long as the list does.
    list->on_change.Add([&screen](Vec2 position) { screen.OnScrollPositionChange(position); });
    // The map panel must already carry its map_data when the lists are built.
    screen.mapData = home.manager.mapPanel->Get<map_data>();

    // Each screen gets a notice of its own, placed in the home's overlay and so outside the
    // scrolled list.
    const auto locked = kit::Notice(home.overlay, "LOCKED", "lock");
    screen.lockedMessageObject = locked;
    screen.lockedMessageText = locked.message;
}

kit::Widget<> SectionFace(kit::Parent button, std::string name, const theme::Tone& tone) {
    return kit::Group(button, std::move(name)).With<Image>(theme::ButtonSprite(tone));
}

TimeTrialButton& SectionButton(kit::Parent row, int track, int section) {
    auto tile = kit::Group(row, fmt::format("Section{}-{}", track, section)).At(kit::kCenter);
    auto& button = tile.Size(kSectionSize.x, kSectionSize.y).Add<TimeTrialButton>();
    // Both faces fill the same tile and differ in tone; the button keeps a reference to each, so
    // that it can show the one that fits.
    button.unlockedGO = SectionFace(tile, "Unlocked", theme::kPlain);
    button.lockedGO = SectionFace(tile, "Locked", theme::kQuiet);
    tile.With<kit::Gleam>().OnClick(button, &TimeTrialButton::OnClick);

    // The number hangs on the tile and not on a face, so it stays visible whether the section is
    // locked or not. It comes after the faces in order to lie over them.
    auto number = kit::Group(tile, "Number").AlongLeft(100, 22, 24);
    kit::Label(number, "TRACK", 26).At(kit::kCenter, {0, 42});
    button.trackText = kit::Label(number, "", 80).At(kit::kCenter, {0, -12});

    // The number's strip ends at 22 + 100 = 122, so a left margin of 130 keeps 8 clear of it. The
    // extra kLip at the bottom leaves out the button's lip, which centres the content on the
    // raised face.
    constexpr kit::Margins kBesideNumber{130, 20, 20, 20 + theme::kLip};
    kit::Icon(kit::Group(button.lockedGO, "Lock").Fill(kBesideNumber), "lock", 96);
    auto best = kit::Well(button.unlockedGO, {}, theme::kPlain.lip).Fill(kBesideNumber);
    auto result = kit::Column(best, 0);
    auto stars = kit::Row(result, 4);
    button.starsParent = stars;
    button.goldStar = theme::Art("star_gold");
    // The silver star uses the art of the empty one, the same that the three icons below start
    // with, so a star not won looks as it did when built.
    button.silverStar = theme::Art("star_empty");
    // The images are stored from left to right, so index 0 is the leftmost star.
    for (int star = 0; star < 3; ++star) button.starImages.push_back(kit::Icon(stars, "star_empty", 54));
    button.timeText = kit::Label(result, "", 40);
    return button;
}

TimeTrialScreen::LevelGroup TrackRow(kit::Parent list, const Level& track) {
    auto row =
        kit::Panel(list, kRowSize, theme::kBackground).With<Shadow>(Color::Black().WithAlpha(0.3f), Vec2{0, -10});
    auto picture = kit::Group(row, "Picture").AlongLeft(584);
    kit::Group(picture, "Preview").Fill(kRimInset).Add<Image>(track.preview, Image::Fit::Cover);
    PictureRim(picture);
    // Left empty here; the group returned below hands this text to the screen along with its
    // track.
    auto name = kit::Label(picture, "", 48).AlongTop(68, 22, 34).Aligned(Align::Left);

    // The sections get what the picture leaves: 1800 - 584 = 1216, in which three buttons of 372
    // take 1116 and 100 remains for the gaps.
    auto sections = kit::Row(kit::Group(row, "Sections").Fill({.left = 584}));
    // The parts of a braced list are evaluated from left to right, so the buttons join the row in
    // the order 0, 1, 2. As arguments of an ordinary function call they could come in any order.
    return {track, name, SectionButton(sections, track.index, 0), SectionButton(sections, track.index, 1),
            SectionButton(sections, track.index, 2)};
}

LastManStandingButton& LastManStandingCard(kit::Parent list, const Level& track) {
    const TrackCard parts = AddTrackCard(list, track);
    auto& button = parts.card.Add<LastManStandingButton>();
    parts.card.OnClick(button, &LastManStandingButton::OnClick);
    button.thumbnailFrame = parts.picture;
    button.mapNameText = parts.name;
    button.unlockedObject = parts.unlocked;
    button.lockedObject = parts.locked;

    // The best result is part of the unlocked face alone; the footer of a locked card says LOCKED
    // instead.
    const BestResult best = AddBestResult(CardFooter(parts.unlocked));
    button.activeStars = best.stars.filled;
    button.inactiveStars = best.stars.empty;
    button.runTimeText = best.text.FontSize(theme::kBodyText);

    // The veil takes the margins of the card's picture, so the footer below keeps its full
    // brightness.
    auto veil = kit::Block(parts.locked, theme::kNight.WithAlpha(0.3f)).Fill(TrackCard::kPictureMargins);
    kit::Icon(veil, "lock", 120).At(kit::kCenter, {0, -24});
    kit::Label(CardFooter(parts.locked), "LOCKED").Tinted(theme::kFaintText);
    return button;
}

}  // namespace

void TimeTrialList(const HomeFrame& home, Object& panel) {
    auto& screen = panel.Add<TimeTrialScreen>();
    Heading(panel, "clock", "TIME TRIAL", "Reach the flag before the clock takes your stars");
    auto list = kit::ScrollList(panel, 1, 20);
    // The padding above the first row and below the last keeps them off the edges of the list.
    list->content->Get<Stack>().padding = {0, theme::kGap};
    Bind(screen, home, list);
    for (int track = 0; track < kTrackCount; ++track) screen.levels.push_back(TrackRow(list->content, LevelOf(track)));
}

void LastManStandingList(const HomeFrame& home, Object& panel) {
    auto& screen = panel.Add<LastManStandingScreen>();
    Heading(panel, "flag", "LAST MAN STANDING", "Be the first at every flag of the track");
    auto list = TrackGrid(panel);
    Bind(screen, home, list);
    for (int track = 0; track < kTrackCount; ++track) {
        // The card stays owned by the list's content; the level is made from a reference to its
        // button.
        screen.levels.emplace_back(LastManStandingCard(list->content, LevelOf(track)));
    }
}

}  // namespace zentrail
