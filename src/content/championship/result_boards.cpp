#include "content/championship/result_boards.h"

#include "content/garage/car_picture.h"
#include "content/home/track_pictures.h"
#include "content/race_screens/flourishes.h"
#include "content/race_screens/result_frame.h"
#include "online/screens/championship_game_over.h"
#include "online/screens/last_man_standing_game_over.h"
#include "online/screens/time_trial_game_over.h"

namespace zentrail {
namespace {

constexpr float kWidth = 1140;
constexpr float kSpacing = 18;
constexpr float kHalfWidth = (kWidth - kSpacing) / 2;
constexpr float kCarTileHeight = 290;
constexpr int kRowCount = 6;

/// How much larger than a thumbnail a car is shown.
constexpr float kCarZoom = 1.15f;

constexpr std::array kMedals{"medal_gold", "medal_silver", "medal_bronze"};

kit::DialogBody Page(kit::Parent page, std::string title) {
    auto frame = ResultFrame(page, std::move(title));
    frame->spacing.y = kSpacing;
    return frame;
}

/// The track's picture and name; a section's label can go on its right.
kit::Widget<> TrackBanner(ResultBoard& board, kit::Parent body) {
    board.mapList = AddMapList(board.object());
    auto banner = kit::Group(body, "Track").At(kit::kCenter).Size(kWidth, 140);
    board.mapPreview = kit::Group(banner, "Preview").Fill(kRimInset).Add<Image>(Sprite(), Image::Fit::Cover);
    PictureRim(banner);
    board.mapNameText = kit::Label(banner, "", 60).Fill({44, 0, 300, 0}).Aligned(Align::Left);
    return banner;
}

Text& SectionLabel(kit::Parent banner) {
    return *kit::Pill(banner, "flag", "").Width(270).At(kit::kRight, {-36, 0}).Caption();
}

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
    auto line = kit::Row(Tile(row, std::move(heading), {kHalfWidth, 140}), 16).At(kit::kCenter, {0, -18});
    kit::Icon(line, icon, 68);
    return *kit::Label(line, "", 64);
}

/// A car on a stand, over the run's result.
struct CarTile {
    Object& tile;
    Object& holder;
    Text& result;
};

CarTile AddCarTile(kit::Parent row, std::string heading, float width) {
    constexpr Vec2 kCarPlace{0, 12};
    constexpr float kHolderScale = kCarZoom / StandingsBoard::carSize;

    auto tile = Tile(row, std::move(heading), {width, kCarTileHeight});
    kit::Icon(tile, "glow", 290).Tinted(theme::kPlain.gloss.WithAlpha(0.3f));
    auto stand = kit::Well(tile, {340, 18}, theme::kRaised);
    stand.At(kit::kCenter, kCarPlace - Vec2{0, kThumbnailSize.y * kCarZoom / 2 + 5})->sprite = theme::RoundedSprite(9);
    auto holder = kit::Group(tile, "Car").At(kit::kCenter, kCarPlace - StandingsBoard::carOffset * kHolderScale);
    holder->SetScale(kHolderScale);
    return {tile, holder, *kit::Label(tile, "", 48).At(kit::kBottom, {0, 2})};
}

void Amounts(kit::Parent row, std::string heading, Color color, Ref<Text>& coins, Ref<Text>& experience) {
    auto line = kit::Row(Tile(row, std::move(heading), {kHalfWidth, 140}), 28).At(kit::kCenter, {4, -20});
    coins = kit::Pill(line, "coin").Width(260).Caption().Tinted(color);
    experience = kit::Pill(line, "xp").Width(210).Caption().Tinted(color);
}

/// What the race has paid, and the way on to the garage.
void Settlement(ResultBoard& board, kit::Parent page, kit::Parent body) {
    auto row = kit::Row(body, kSpacing);
    Amounts(row, "COLLECTED", theme::kText, board.collectedCoinText, board.collectedExpText);
    Amounts(row, "REWARD", theme::kGold, board.rewardCoinText, board.rewardExpText);
    kit::PushButton(body, "GARAGE", theme::kGo, "garage").OnClick(board, &ResultBoard::GarageButton).OnKey(Key::Enter);
    board.celebration = kit::Group(page, "Celebration").With<Confetti>(110).Hidden();
}

void PlaceRow(StandingsBoard& board, kit::Parent table, std::size_t index, float height) {
    auto band = kit::Well(table, {kWidth, height}).Named("Place");
    const std::string_view badge = index < kMedals.size() ? kMedals[index] : "person";
    kit::Icon(band, badge, height * (index < kMedals.size() ? 0.92f : 0.7f)).At({0.05f, 0.5f});
    board.bands.push_back(band);
    board.placeTexts.push_back(kit::Label(band, "", height * 0.58f).Fill({116, 0, 320, 0}).Aligned(Align::Left));
    board.timeTexts.push_back(kit::Label(band, "", height * 0.58f).AlongRight(280, 32).Aligned(Align::Right));
}

/// Returns the track's banner.
kit::Widget<> StandingsPage(StandingsBoard& board, std::string title) {
    board.normalTextColor = theme::kText;
    board.playerTextColor = theme::kGold;
    board.playerBandColor = theme::kPlain.lip;
    board.panel1 = kit::Group(board, "Standings");

    auto body = Page(board.panel1, std::move(title));
    auto banner = TrackBanner(board, body);
    auto table = kit::Column(body, 8);
    for (std::size_t row = 0; row < kRowCount; ++row) PlaceRow(board, table, row, 72);
    kit::PushButton(body, "NEXT", theme::kGo, "next").OnClick(board, &StandingsBoard::NextButton).OnKey(Key::Enter);
    return banner;
}

/// Returns the row for the tiles of the cars.
kit::Widget<Stack> RewardPage(StandingsBoard& board) {
    board.panel2 = kit::Group(board, "Rewards").Hidden();
    auto body = Page(board.panel2, "YOUR RESULT");
    Stars(board, body);
    auto cars = kit::Row(body, kSpacing);
    Settlement(board, board.panel2, body);
    return cars;
}

Object& RecordBadge(kit::Parent tile) {
    auto badge =
        kit::Panel(tile, {250, 64}, theme::kDanger.face).Named("Record").At(kit::kTopLeft, {-30, 14}).Turned(9);
    kit::Label(badge, "NEW RECORD!", 32).Tinted(theme::kGold);
    return badge.With<kit::Throb>(0.96f, 1.06f, 0.9f);
}

}  // namespace

void RaceBoard(Object& panel) {
    auto& board = panel.Add<ChampionshipGameOver>();
    board.trackNameText = SectionLabel(StandingsPage(board, "RACE"));

    auto cars = RewardPage(board);
    const CarTile current = AddCarTile(cars, "THIS RUN", kHalfWidth);
    board.currentCar = current.holder;
    board.currentTimeText = current.result;
    board.newRecordGO = RecordBadge(current.tile);
    const CarTile best = AddCarTile(cars, "BEST RUN", kHalfWidth);
    board.bestTimeCar = best.holder;
    board.bestTimeText = best.result;
}

void TimeTrialBoard(Object& panel) {
    auto& board = panel.Add<TimeTrialGameOver>();
    auto body = Page(panel, "TIME TRIAL");
    board.trackNameText = SectionLabel(TrackBanner(board, body));
    Stars(board, body);
    auto times = kit::Row(body, kSpacing);
    board.currentTimeText = TimeTile(times, "YOUR TIME", "clock");
    board.targetTimeText = TimeTile(times, "TARGET TIME", "medal_gold");
    Settlement(board, panel, body);
}

void LastManStandingBoard(Object& panel) {
    auto& board = panel.Add<LastManStandingGameOver>();
    StandingsPage(board, "LAST MAN STANDING");

    const CarTile current = AddCarTile(RewardPage(board), "THIS RUN", kWidth);
    board.currentCar = current.holder;
    board.currentPointsText = current.result;
}

}  // namespace zentrail
