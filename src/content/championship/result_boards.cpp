/*
 * Builds the result pages of the three online modes. Each public function adds its mode's board to
 * the panel, and the helpers then create widgets and store them in the board's fields, through
 * which the board reaches them. The race and Last Man Standing have a page of standings and a page
 * of rewards, while the time trial has a single page. Parts stack in the order of their creation,
 * so the order of the calls is the layout.
 */
#include "content/championship/result_boards.h"

#include "content/garage/car_picture.h"
#include "content/home/track_pictures.h"
#include "content/race_screens/flourishes.h"
#include "content/race_screens/result_frame.h"
#include "foundation/effects/reveal_effects.h"
#include "online/screens/championship_game_over.h"
#include "online/screens/last_man_standing_game_over.h"
#include "online/screens/time_trial_game_over.h"
#include "race/modes/game_mode_descriptor.h"

namespace zentrail {
namespace {

constexpr float kWidth = 1140;
constexpr float kSpacing = 18;
// (1140 - 18) / 2 = 561, so two tiles and the gap between them fill a row exactly.
constexpr float kHalfWidth = (kWidth - kSpacing) / 2;
constexpr float kCarTileHeight = 290;
constexpr float kBannerHeight = 140;
constexpr float kRowHeight = 72;
constexpr float kRowGap = 8;

/// What a page has room for; with fewer rows the track's picture grows.
constexpr int kMostRows = 6;

// The index is the place, counted from 0 for the winner.
constexpr std::array kMedals{"medal_gold", "medal_silver", "medal_bronze"};

kit::DialogBody Page(kit::Parent page, std::string title) {
    auto frame = ResultFrame(page, std::move(title));
    frame->spacing.y = kSpacing;
    frame.card.Add<effect_popup_show>(false);
    return frame;
}

/// The track's picture and name. Returns the name's line, on whose right a section's label can go.
kit::Widget<> TrackBanner(ResultBoard& board, kit::Parent body, float height) {
    board.mapList = AddMapList(board.object());
    auto banner = kit::Group(body, "Track").At(kit::kCenter).Size(kWidth, height);
    board.mapPreview = kit::Group(banner, "Preview").Fill(kRimInset).Add<Image>(Sprite(), Image::Fit::Cover);
    PictureRim(banner);
    auto line = kit::Group(banner, "Names").AlongTop(kBannerHeight);
    board.mapNameText = kit::Label(line, "", 60).Fill({44, 0, 300, 0}).Aligned(Align::Left);
    return line;
}

Text& SectionLabel(kit::Parent line) {
    return *kit::Pill(line, "flag", "").Width(270).At(kit::kRight, {-36, 0}).Caption();
}

// Adds three empty stars from left to right, in the order that `starImages` keeps. For sides -1, 0
// and 1 the sizes are 126, 156 and 126, the heights -12, 0 and -12, and the delays 0.2, 0.45 and
// 0.7, so the stars arrive one after another.
void Stars(ResultBoard& board, kit::Parent body) {
    board.goldStar = theme::Art("star_gold");
    board.silverStar = theme::Art("star_empty");
    auto arch = kit::Group(body, "Stars").At(kit::kCenter).Size(kWidth, 150);
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float drop = std::abs(side);
        auto star = kit::Icon(arch, "star_empty", 156 - 30 * drop).At(kit::kCenter, {150 * side, -12 * drop});
        board.starImages.push_back(star.Turned(-12 * side).With<StampAfter>(0.45f + 0.25f * side));
    }
}

/// A hollow under a small heading.
kit::Widget<Image> Tile(kit::Parent row, std::string heading, Vec2 size) {
    auto tile = kit::Well(row, size);
    kit::Label(tile, std::move(heading), theme::kSmallText).At(kit::kTop, {0, -10}).Tinted(theme::kFaintText);
    return tile;
}

Text& TimeTile(kit::Parent row, std::string heading, std::string_view icon) {
    // Sits 18 below the middle, because the heading takes the top of the tile.
    auto line = kit::Row(Tile(row, std::move(heading), {kHalfWidth, 140}), 16).At(kit::kCenter, {0, -18});
    kit::Icon(line, icon, 68);
    return *kit::Label(line, "", 64);
}

/// Returns the holder in which a car's thumbnail comes out on the stand, at `zoom` times its size.
Object& CarStand(kit::Parent tile, Vec2 place, float zoom) {
    const Vec2 size = kThumbnailSize * zoom;
    kit::Icon(tile, "glow", size.x).At(kit::kCenter, place).Tinted(theme::kPlain.gloss.WithAlpha(0.3f));
    // A shadow on the floor under the wheels, which no one takes for an empty bar.
    kit::Icon(tile, Sprite::Load("art/garage/shadow.svg"), {size.x + 40, 30})
        .At(kit::kCenter, place - Vec2{0, size.y / 2});

    // The holder makes up for the size and offset that the standings board gives a car. If
    // `carSize` were 2, a zoom of 1.15 would need a scale of 0.575. The offset shrinks by the same
    // scale and is taken off the place, so that the car ends up centred there.
    const float scale = zoom / StandingsBoard::carSize;
    auto holder = kit::Group(tile, "Car").At(kit::kCenter, place - StandingsBoard::carOffset * scale);
    holder->SetScale(scale);
    return holder;
}

// Hands the car's holder and the time back through `car` and `time`, so that one helper serves
// both the current and the best run. The tile itself is returned for a badge to be pinned on.
Object& RunTile(kit::Parent row, std::string heading, Ref<Object>& car, Ref<Text>& time) {
    auto tile = Tile(row, std::move(heading), {kHalfWidth, kCarTileHeight});
    car = CarStand(tile, {0, 12}, 1.15f);
    time = kit::Label(tile, "", 48).At(kit::kBottom, {0, 2});
    return tile;
}

void Amounts(kit::Parent row, std::string heading, Color color, Ref<Text>& coins, Ref<Text>& experience) {
    // The pills and their gap take 260 + 28 + 210 = 498, which fits into the tile's 561. Wider
    // pills have to stay within that.
    auto line = kit::Row(Tile(row, std::move(heading), {kHalfWidth, 140}), 28).At(kit::kCenter, {4, -20});
    coins = kit::Pill(line, "coin").Width(260).Caption().Tinted(color);
    experience = kit::Pill(line, "xp").Width(210).Caption().Tinted(color);
}

/// What the race has paid, and the way on to the garage.
void Settlement(ResultBoard& board, const kit::DialogBody& body) {
    auto row = kit::Row(body, kSpacing);
    Amounts(row, "COLLECTED", theme::kText, board.collectedCoinText, board.collectedExpText);
    Amounts(row, "REWARD", theme::kGold, board.rewardCoinText, board.rewardExpText);
    kit::PushButton(body, "GARAGE", theme::kGo, "garage").OnClick(board, &ResultBoard::GarageButton).OnKey(Key::Enter);

    // Behind the card, to leave its figures readable.
    Object& card = body.card;
    board.celebration = kit::Group(*card.Parent(), "Celebration").With<Confetti>(160).Hidden();
    // The celebration was added after the card and would otherwise lie over it.
    card.BringToFront();
}

// Adds one entry to each of `bands`, `placeTexts` and `timeTexts`, so that an index means the same
// place in all three. Rows have to be added in order from 0. The first three get a medal, and
// later ones a smaller picture of a person.
void PlaceRow(StandingsBoard& board, kit::Parent table, int index) {
    const bool has_medal = index < std::ssize(kMedals);
    auto band = kit::Well(table, {kWidth, kRowHeight}).Named("Place");
    kit::Icon(band, has_medal ? kMedals[index] : "person", has_medal ? 66 : 50).At({0.05f, 0.5f});
    board.bands.push_back(band);
    // Leaves 320 free on the right for the time, which is 280 wide.
    board.placeTexts.push_back(kit::Label(band, "").Fill({116, 0, 320, 0}).Aligned(Align::Left));
    board.timeTexts.push_back(kit::Label(band, "").AlongRight(280, 32).Aligned(Align::Right));
}

/// Returns the line with the track's name.
kit::Widget<> StandingsPage(StandingsBoard& board, GameMode mode, std::string title) {
    board.normalTextColor = theme::kText;
    board.playerTextColor = theme::kGold;
    board.playerBandColor = theme::kPlain.lip;
    board.panel1 = kit::Group(board, "Standings");

    auto body = Page(board.panel1, std::move(title));
    // Loads the mode's descriptor, so `RegisterOnlineModes` must have run before a board is built.
    const int rows = GameModeDescriptor::Load(mode)->PlayerCount();
    // Each row short of 6 gives its 72 + 8 = 80 to the banner, which keeps the page equally tall:
    // 6 rows leave it 140, and 4 rows make it 300. More than 6 rows would push it below 140.
    auto names =
        TrackBanner(board, body, kBannerHeight + static_cast<float>(kMostRows - rows) * (kRowHeight + kRowGap));
    auto table = kit::Column(body, kRowGap);
    for (int row = 0; row < rows; ++row) PlaceRow(board, table, row);
    kit::PushButton(body, "NEXT", theme::kGo, "next").OnClick(board, &StandingsBoard::NextButton).OnKey(Key::Enter);
    return names;
}

/// Returns the row for the tiles of the cars.
kit::Widget<Stack> RewardPage(StandingsBoard& board) {
    // Starts hidden, so that the standings are seen first.
    board.panel2 = kit::Group(board, "Rewards").Hidden();
    auto body = Page(board.panel2, "YOUR RESULT");
    Stars(board, body);
    // The row is created here to hold its place between the stars and the settlement, although the
    // caller fills it only afterwards.
    auto cars = kit::Row(body, kSpacing);
    Settlement(board, body);
    return cars;
}

Object& RecordBadge(kit::Parent tile) {
    // Juts out 36 beyond the tile's top left corner.
    auto badge =
        kit::Panel(tile, {250, 64}, theme::kDanger.face).Named("Record").At(kit::kTopLeft, {-36, 36}).Turned(9);
    kit::Label(badge, "NEW RECORD!", 32).Tinted(theme::kGold);
    return badge.With<kit::Throb>(0.96f, 1.06f, 0.9f);
}

}  // namespace

void RaceBoard(Object& panel) {
    auto& board = panel.Add<ChampionshipGameOver>();
    board.trackNameText = SectionLabel(StandingsPage(board, GameMode::DeferredRace, "RACE"));

    auto cars = RewardPage(board);
    board.newRecordGO = RecordBadge(RunTile(cars, "THIS RUN", board.currentCar, board.currentTimeText));
    RunTile(cars, "BEST RUN", board.bestTimeCar, board.bestTimeText);
}

// Has no standings, so its one page goes straight onto the panel and `panel1` and `panel2` play no
// part.
void TimeTrialBoard(Object& panel) {
    auto& board = panel.Add<TimeTrialGameOver>();
    auto body = Page(panel, "TIME TRIAL");
    board.trackNameText = SectionLabel(TrackBanner(board, body, kBannerHeight));
    Stars(board, body);
    auto times = kit::Row(body, kSpacing);
    board.currentTimeText = TimeTile(times, "YOUR TIME", "clock");
    board.targetTimeText = TimeTile(times, "TARGET TIME", "medal_gold");
    Settlement(board, body);
}

void LastManStandingBoard(Object& panel) {
    auto& board = panel.Add<LastManStandingGameOver>();
    StandingsPage(board, GameMode::LastManStanding, "LAST MAN STANDING");

    // A single tile takes the full width here, with the car in its left half and the points in its
    // right.
    auto tile = kit::Well(RewardPage(board), {kWidth, kCarTileHeight});
    // A quarter of the width to the left, -285, is the middle of the left half.
    board.currentCar = CarStand(tile, {-kWidth / 4, 10}, 1.6f);
    board.currentPointsText = kit::Label(tile, "", 84).AlongRight(kHalfWidth);
}

}  // namespace zentrail
