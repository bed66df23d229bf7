/*
 * Builds the result screen under one root and hands its parts to game_over_GUI. The Adventure
 * panel and the three online panels start hidden side by side, while the coin and experience
 * counters hang on the root, outside all four. Within the Adventure, winning and failing have
 * separate groups for backdrop and headline, but stars, distance, chests and buttons are built
 * once for both outcomes. The helpers find their parent through the result, so a panel's group has
 * to be assigned before they run.
 */
#include "content/championship/result_boards.h"
#include "content/race_screens/flourishes.h"
#include "content/race_screens/hud_parts.h"
#include "content/race_screens/race_screens.h"
#include "content/race_screens/result_frame.h"
#include "race/screens/game_over_gui.h"
#include "race/screens/stars_3.h"

namespace zentrail {
namespace {

// The Adventure's result from top to bottom, measured from the middle of the screen.
constexpr Vec2 kHeadline{0, 430};
constexpr Vec2 kStars{0, 245};
constexpr Vec2 kDistance{0, 62};
constexpr Vec2 kChest{0, -196};
// OPEN and the row with HOME, GARAGE and RETRY share this place, in separate groups.
constexpr Vec2 kButtons{0, -436};

constexpr Vec2 kChestSize{360, 320};
constexpr Vec2 kMainButton{480, 124};

void Sparkles(kit::Parent parent, std::initializer_list<Vec2> places) {
    float phase = 0;
    for (const Vec2 place : places) {
        // The phases run 0.37, 0.74, 1.11 and so on, so that the sparkles don't swell and fade in
        // step.
        phase += 0.37f;
        kit::Icon(parent, "sparkle", 72)
            .At(kit::kCenter, place)
            .Tinted(Color::Hex(0xFFF3A6))
            .With<kit::Throb>(0.0f, 1.0f, 1.5f, phase);
    }
}

// The caption starts empty. The returned reference is what the result keeps, so winning and
// failing each have a headline to fill.
Text& Headline(kit::Parent parent, const theme::Tone& tone) {
    return *kit::Ribbon(parent, "", 860, tone).Height(140).At(kit::kCenter, kHeadline).FontSize(84).Caption();
}

void WinDecorations(game_over_GUI& result) {
    result.WIN_GROUP = kit::Group(result.adventureGO, "Win");
    result.BgWin = kit::Block(result.WIN_GROUP, Color::Hex(0x101F4A, 0.8f));
    kit::Rays(result.WIN_GROUP, 1700, theme::kGold.WithAlpha(0.3f)).At(kit::kCenter, kStars);
    kit::Icon(result.WIN_GROUP, "glow", 900).At(kit::kCenter, kStars).Tinted(theme::kBuy.gloss.WithAlpha(0.5f));
    Sparkles(result.WIN_GROUP, {{-420, 270}, {400, 310}, {-330, 90}, {450, 130}, {-520, 140}, {560, 260}});
    result.message_win_txt = Headline(result.WIN_GROUP, theme::kDanger);
}

void FailDecorations(game_over_GUI& result) {
    result.FAILED_GROUP = kit::Group(result.adventureGO, "Failed");
    result.BgFailed = kit::Block(result.FAILED_GROUP, theme::kDim);
    result.message_failed_txt = Headline(result.FAILED_GROUP, theme::kMuted);
}

/// Three stars in an arch, the middle one the largest.
kit::Widget<> StarArch(kit::Parent parent, std::string_view art) {
    auto arch = kit::Group(parent, std::string(art)).At(kit::kCenter, kStars);
    // For side -1 the drop is 1, which gives a star of 176 at (-208, -34), turned by 14. The
    // middle star has drop 0 and stays upright at 220.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float drop = std::abs(side);
        kit::Icon(arch, art, 220 - 44 * drop).At(kit::kCenter, {208 * side, -34 * drop}).Turned(-14 * side);
    }
    return arch;
}

void Achievements(game_over_GUI& result) {
    StarArch(result.adventureGO, "star_empty");
    auto earned = StarArch(result.adventureGO, "star_gold");
    // The stars get 0.6, 0.95 and 1.3. StarArch adds them from left to right, and the child index
    // follows that order.
    for (int i = 0; i < earned->ChildCount(); ++i)
        earned->Child(i).Add<StampAfter>(0.6f + 0.35f * static_cast<float>(i));
    // Sits on the golden arch alone, so the empty stars at the same place stay as the background.
    result.stars_3_ = earned.Add<stars_3>();

    auto distance = kit::Pill(result.adventureGO, "flag").Size(400, 100).At(kit::kCenter, kDistance);
    // The pill's own look gives way to a panel sprite, and the white tint keeps that sprite's
    // colours as they are.
    distance->sprite = theme::PanelSprite(theme::kPanel, 50);
    distance.Tinted(Color::White()).Picture().AlongLeft(76, 34);
    result.distance_txt = distance.Caption().Fill({116, 0, 36, 0}).FontSize(72).Aligned(Align::Center);
    // As a child of the pill it moves with the distance. The pill ends 200 from its middle, so the
    // label is centred 210 beyond its right end.
    result.record_txt = kit::Label(distance, "NEW RECORD!", 56)
                            .At(kit::kCenter, {410, 6})
                            .Turned(7)
                            .Tinted(theme::kGold)
                            .With<kit::Throb>(0.95f, 1.08f, 0.9f)
                            .Hidden();
}

// The group has the size of the chest's picture and is itself the thing to press; the larger glow
// is only a child of it.
Object& Chest(kit::Parent parent, std::string_view art) {
    auto chest = kit::Group(parent, "Chest").At(kit::kCenter, kChest).Size(kChestSize.x, kChestSize.y);
    kit::Icon(chest, "glow", 620).Tinted(theme::kGold.WithAlpha(0.45f));
    kit::Icon(chest, theme::Art(art), kChestSize).With<kit::Throb>(1.0f, 1.06f, 0.9f);
    return chest.Pressable();
}

// Both chests take the same place, and game_over_GUI gets a reference to each. With the OPEN
// button they form one group that can be switched as a whole.
void ClosedChests(game_over_GUI& result) {
    result.chest_group = kit::Group(result.adventureGO, "Reward");
    result.chest_img_win = Chest(result.chest_group, "race/chest_gold");
    result.chest_img_failed = Chest(result.chest_group, "race/chest_wood");
    result.open_chest_btn = kit::PushButton(result.chest_group, "OPEN", theme::kGo)
                                .Size(kMainButton.x, kMainButton.y)
                                .At(kit::kCenter, kButtons)
                                .OnKey(Key::Enter);
}

void WaysOn(game_over_GUI& result) {
    result.button_container = kit::Group(result.adventureGO, "Leave");
    // The picture starts empty, with the size and place of the closed chests, so that an opened
    // one can follow them without a jump.
    kit::Icon(result.button_container, Sprite(), kChestSize).With<OpenedChest>().At(kit::kCenter, kChest);
    auto row = kit::Row(result.button_container).At(kit::kCenter, kButtons);
    result.home_btn = kit::PushButton(row, "HOME", theme::kPlain, "home");
    result.garage_button =
        kit::PushButton(row, "GARAGE", theme::kGo, "garage").Size(kMainButton.x, kMainButton.y).OnKey(Key::Enter);
    auto replay = kit::PushButton(row, "RETRY", theme::kPlain, "retry");
    result.replay_btn = replay;
    // The result gets the caption besides the button, so the wording can change without a search
    // through the button's children.
    result.replay_btn_txt = replay.Caption();
}

void AdventurePanel(game_over_GUI& result) {
    result.adventureGO = kit::Group(result, "Adventure").Hidden();
    WinDecorations(result);
    FailDecorations(result);
    // The two bursts differ in the count given to Confetti, 50 against 130. Both stay hidden until
    // the result calls for one.
    result.effect_2_stars = kit::Group(result.adventureGO, "TwoStars").With<Confetti>(50).Hidden();
    result.effect_3_stars = kit::Group(result.adventureGO, "ThreeStars").With<Confetti>(130).Hidden();
    Achievements(result);
    ClosedChests(result);
    WaysOn(result);
}

// Each mode gets its own hidden group, and the board functions then build their pages inside it.
void OnlinePanels(game_over_GUI& result) {
    result.championshipGO = kit::Group(result, "Championship").Hidden();
    result.timeTrialGO = kit::Group(result, "TimeTrial").Hidden();
    result.lastManStandingGO = kit::Group(result, "LastManStanding").Hidden();
    RaceBoard(*result.championshipGO);
    TimeTrialBoard(*result.timeTrialGO);
    LastManStandingBoard(*result.lastManStandingGO);
}

}  // namespace

// Lies outside the unnamed namespace because result_frame.h declares it for other sources. The
// title is moved on, not copied.
kit::DialogBody ResultFrame(kit::Parent page, std::string title) {
    return kit::Dialog(page, std::move(title), {1240, 900});
}

void ResultPopup(Object& root) {
    auto& result = root.Add<game_over_GUI>();
    kit::Edit(root).Fill();
    AdventurePanel(result);
    OnlinePanels(result);

    // Added after the panels and directly to the root, so the counters don't vanish with a hidden
    // panel.
    const RaceCounters counters = AddRaceCounters(root);
    // The list holds copies of the two widgets, but these are handles: the tint and the sprite
    // reach the real counters.
    for (const auto& pill : {counters.coins, counters.experience}) {
        pill.Tinted(Color::White())->sprite = theme::PanelSprite(theme::kPanel, 34);
    }
    result.coin_icon = counters.coins.Picture();
    result.soft_txt = counters.coins.Caption();
    result.exp_icon = counters.experience.Picture();
    result.exp_txt = counters.experience.Caption();
}

}  // namespace zentrail
