/*
 * Fills the championship tab: one ChampionshipScreen, a main panel with three tiles, three panels
 * that the tiles lead to, and two message boxes. The parent of the panels and both boxes start
 * hidden, so nothing shows until the screen reveals one of them. Each tile passes its panel to
 * SwitchPanel when clicked, so the panels must exist before the tiles are built. The decorated
 * tiles are a shared frame with a small scene of cars and icons placed in its picture.
 */
#include "content/championship/hub.h"

#include "content/championship/career_ladder.h"
#include "content/championship/mode_lists.h"
#include "content/data/car_catalog.h"
#include "content/garage/car_picture.h"
#include "content/home/home_frame.h"
#include "content/home/track_cards.h"
#include "engine/ui/clip.h"
#include "meta/home/home_manager.h"
#include "online/screens/championship_screen.h"

namespace zentrail {
namespace {

constexpr Vec2 kCareerTileSize{980, 776};
// Two of these and the gap between them are as high as the career tile: 374 + 28 + 374 = 776.
// Change one height and the others must follow, or the columns no longer line up.
constexpr Vec2 kModeTileSize{804, 374};
constexpr float kTileGap = 28;
constexpr float kFooterHeight = 132;

/// What a tile says about the panel that it leads to.
struct TileWording {
    std::string title;
    std::string goal;
    std::string_view icon;
    // Held by reference, so the tone must outlive the wording; the tiles below pass constants of
    // the theme.
    const theme::Tone& tone;
};

/// A large button with a track's picture over a footer. It returns the picture, for the cars to stand on.
kit::Widget<> Tile(kit::Parent parent, Vec2 size, int track, const TileWording& wording, ChampionshipScreen& hub,
                   const Ref<Object>& panel) {
    auto tile = PressableCard(parent, size).Named(wording.title).OnClick(hub, &ChampionshipScreen::SwitchPanel, panel);
    // The clip trims whatever a scene lets stick out, such as wide rays and the sunken feet of the
    // podium.
    auto picture = kit::Group(tile, "Picture").Fill({kRimInset, kRimInset, kRimInset, kFooterHeight}).With<Clip>();
    picture.Add<Image>(LevelOf(track).preview, Image::Fit::Cover);
    kit::Block(tile, theme::kInk).AlongBottom(5, kFooterHeight - 5, kRimInset);
    PictureRim(tile);

    auto footer = kit::Group(tile, "Footer").AlongBottom(kFooterHeight - 20, 14, 28);
    kit::Icon(footer, wording.icon, 88).At(kit::kLeft);
    kit::Label(footer, wording.title, 48).At(kit::kLeft, {104, 20});
    kit::Label(footer, wording.goal, 28).At(kit::kLeft, {106, -30}).Tinted(theme::kFaintText);
    PlaySign(footer, {124, 92}, wording.tone).At(kit::kRight);
    return picture;
}

/// A car in one of its paints, whose wheels stand on `foot`, measured from the bottom middle of the parent.
kit::Widget<Customizer> Poser(kit::Parent parent, int car, int paint, float width, Vec2 foot) {
    // The height follows from the width: a car 280 wide gets a picture 280 * 0.68 = 190.4 high.
    auto picture = CarPicture(parent, car, {width, width * 0.68f}).At(kit::kBottom, foot);
    // Sets the paint that the caller asks for, together with the car's default wheels. The paint
    // is an index, so it must be one that this car has.
    picture->Initialize(car, paint, Cars().at(car).default_wheel);
    return picture;
}

void PodiumStep(kit::Parent picture, int place, float x, float height, const theme::Tone& tone, int car) {
    constexpr float kSunk = 30;
    // The step is 30 taller than asked and sunk by as much, which hides its lower edge under the
    // picture's. First place asks for 220: the panel is 250 high, reaches from -30 to 220, and
    // shows 220.
    auto step = kit::Panel(picture, {304, height + kSunk}).At(kit::kBottom, {x, -kSunk});
    step->sprite = theme::ButtonSprite(tone, 16);
    // The number is raised by 30 / 2 - 8 = 7, because the middle of the whole panel lies lower
    // than the middle of its visible part.
    kit::Label(step, std::to_string(place), place == 1 ? 120 : 80).At(kit::kCenter, {0, kSunk / 2 - 8});
    // The wheels stand 6 below the top edge, so that the car seems to rest on the step and not to
    // float over it.
    Poser(picture, car, 0, 280, {x, height - 6});
}

void CareerScene(kit::Parent picture) {
    constexpr theme::Tone kBronze{Color::Hex(0xC9793B), Color::Hex(0x8F5226), Color::Hex(0xEDAA72)};
    constexpr Vec2 kTrophyPlace{0, 196};
    kit::Rays(picture, 900, Color::White().WithAlpha(0.55f)).At(kit::kCenter, kTrophyPlace);
    kit::Icon(picture, "trophy", 190).At(kit::kCenter, kTrophyPlace).With<kit::Bob>(Vec2{0, 7}, 2.0f);
    // The outer steps are 298 from the middle but 304 wide, so neighbours overlap by 6 and leave
    // no gap. The winner comes last and thus lies in front.
    PodiumStep(picture, 2, -298, 150, theme::kMuted, 2);
    PodiumStep(picture, 3, 298, 110, kBronze, 1);
    PodiumStep(picture, 1, 0, 220, theme::kBuy, 0);
}

void LastManStandingScene(kit::Parent picture) {
    kit::Icon(picture, "flag", 150).At(kit::kBottom, {314, 44});
    // The cars stand at heights of 10, 22 and 6; the lowest is added last, which makes it the
    // nearest of the three.
    Poser(picture, 4, 0, 200, {-270, 10});
    Poser(picture, 5, 3, 210, {-76, 22}).Turned(7);
    Poser(picture, 7, 2, 230, {130, 6});
}

void TimeTrialScene(kit::Parent picture) {
    Poser(picture, 8, 0, 340, {-110, 8});
    // The glow shares its centre with the clock and comes first, so it shines from behind.
    kit::Icon(picture, "glow", 330).At(kit::kCenter, {250, 0});
    kit::Icon(picture, "clock", 176).At(kit::kCenter, {250, 0}).Turned(-10);
}

void MainPanel(ChampionshipScreen& hub) {
    auto tiles = kit::Row(hub.mainPanel, kTileGap);
    CareerScene(Tile(tiles, kCareerTileSize, 0, {"CAREER", "Work your way up through 40 races", "trophy", theme::kGo},
                     hub, hub.careerPanel));
    auto modes = kit::Column(tiles, kTileGap);
    LastManStandingScene(Tile(modes, kModeTileSize, 3,
                              {"LAST MAN STANDING", "Six cars, four flags, one winner", "flag", theme::kPlain}, hub,
                              hub.lastManStandingPanel));
    TimeTrialScene(Tile(modes, kModeTileSize, 5, {"TIME TRIAL", "You against the clock", "clock", theme::kPlain}, hub,
                        hub.timeTrialPanel));
}

// Both boxes have the same size and place, so changing from one to the other does not make the
// screen jump. The error's text is empty until the screen has a reason to give.
void GateMessages(ChampionshipScreen& hub) {
    constexpr Vec2 kBoxSize{1000, 460};
    auto error = kit::Panel(hub, kBoxSize).Named("Error").Hidden();
    auto reason = kit::Column(error);
    kit::Icon(reason, "offline", 190);
    hub.errorMessageText = kit::Paragraph(reason, "", {860, 150}, 50);
    hub.errorMessage = error;

    auto wait = kit::Panel(hub, kBoxSize).Named("Wait").Hidden();
    auto progress = kit::Column(wait);
    kit::Spinner(progress, 150);
    kit::Label(progress, "CONNECTING...", theme::kTitleText);
    kit::Label(progress, "Waiting for the championship server", 36).Tinted(theme::kFaintText);
    hub.waitMessage = wait;
}

}  // namespace

void ChampionshipHub(const HomeFrame& home) {
    auto& hub = home.manager.championshipPanel->Add<ChampionshipScreen>();
    hub.panelParent = kit::Group(hub, "Panels").Hidden();
    // activePanel has to name the one panel that is not hidden by itself, or the first switch
    // would start from the wrong one.
    hub.activePanel = hub.mainPanel = kit::Group(hub.panelParent, "Main");
    hub.careerPanel = kit::Group(hub.panelParent, "Career").Hidden();
    hub.lastManStandingPanel = kit::Group(hub.panelParent, "LastManStanding").Hidden();
    hub.timeTrialPanel = kit::Group(hub.panelParent, "TimeTrial").Hidden();

    MainPanel(hub);
    CareerLadder(home, *hub.careerPanel);
    LastManStandingList(home, *hub.lastManStandingPanel);
    TimeTrialList(home, *hub.timeTrialPanel);
    GateMessages(hub);
}

}  // namespace zentrail
