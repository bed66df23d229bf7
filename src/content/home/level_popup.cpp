/*
 * Builds the experience popup and links its texts, bar and buttons to the fields of `level_GUI`,
 * which also handles the clicks on COLLECT, HOME and NEXT. The dialog has a row with the emblem
 * and the progress, and below it a shelf. On the shelf a hint, a bonus and the ways on are stacked
 * in the same place, so the order in which Actions adds them decides what covers what.
 */
#include "content/home/home_frame.h"
#include "content/home/home_scene.h"
#include "content/kit/kit.h"
#include "content/kit/motion.h"
#include "content/kit/sorting.h"
#include "engine/ui/canvas.h"
#include "meta/home/home_manager.h"
#include "meta/home/level_gui.h"
#include "race/screens/progress_bar.h"

namespace zentrail {
namespace {

// The rays are larger than the group and reach (440 - 340) / 2 = 50 past each side, while the row
// still reckons with 340. They are added first so that they turn behind the icon.
void Emblem(kit::Parent parent) {
    auto emblem = kit::Group(parent, "Emblem").At(kit::kCenter).Size(340, 340);
    kit::Rays(emblem, 440, theme::kPlain.gloss.WithAlpha(0.55f));
    kit::Icon(emblem, "xp", 260).With<kit::Bob>(Vec2{0, 6}, 2.4f);
    kit::Icon(emblem, "sparkle", 56).At(kit::kTopRight, {-10, -16});
    kit::Icon(emblem, "sparkle", 36).At(kit::kBottomLeft, {14, 44});
}

// The fixed width of 700 keeps the column steady whatever the texts say. Both texts start empty
// and the bar starts at nothing, until the popup fills them in.
void Progress(kit::Parent parent, level_GUI& popup) {
    auto column = kit::Column(parent, 22);
    popup.level_txt = kit::Label(column, "", theme::kHugeText).Width(700);
    popup.exp_progress_bar = kit::ProgressBar(column, {700, 64}, theme::kGo.face).Add<progress_bar>();
    popup.need_txt = kit::Label(column, "", 44).Width(700).Tinted(theme::kGold);
}

void Actions(kit::Parent parent, level_GUI& popup) {
    auto shelf = kit::Well(parent, {1112, 164});
    kit::Paragraph(shelf, "Race, collect coins and catch air to earn experience. Every new level pays a bonus.",
                   {1000, 130}, 36)
        .Tinted(theme::kFaintText);

    // Whatever is on offer lies over the hint.
    auto bonus = kit::Well(shelf).Named("Bonus").Fill();
    kit::Icon(bonus, "coins_medium", 140).At(kit::kLeft, {28, 0});
    kit::Label(bonus, "LEVEL BONUS", theme::kSmallText).At(kit::kLeft, {192, 40}).Tinted(theme::kFaintText);
    popup.amount_bonus_txt = kit::Label(bonus, "", 72).At(kit::kLeft, {190, -18}).Tinted(theme::kGold);
    popup.coinField = bonus;
    // The button is a child of the shelf and not of the bonus, so switching `coinField` leaves it
    // as it is. The two have to be switched separately.
    popup.collect_btn = kit::PushButton(shelf, "COLLECT", theme::kGo)
                            .Size(440, 120)
                            .At(kit::kRight, {-24, 0})
                            .OnClick(popup, &level_GUI::ClaimBars)
                            .OnKey(Key::Enter);

    // Added last, this lies over both the bonus and COLLECT when it is shown. `next_btn` stands
    // for the whole well, so HOME and NEXT come and go together.
    auto ways_on = kit::Well(shelf).Named("WaysOn").Fill();
    auto row = kit::Row(ways_on);
    kit::PushButton(row, "HOME", theme::kPlain, "home").Size(380, 120).OnClick(&level_GUI::Home);
    kit::PushButton(row, "NEXT", theme::kGo, "next").Size(520, 120).OnClick(&level_GUI::Garage).OnKey(Key::Enter);
    popup.next_btn = ways_on;
}

}  // namespace

/// A tab in all but name: it dims nothing and leaves both bars of the home screen within reach.
void LevelPopup(Object& root) {
    root.DestroyWithScene();
    root.Add<Canvas>(sorting::kOverScreen);
    auto& popup = root.Add<level_GUI>();
    auto area = kit::Group(kit::Edit(root).Fill({0, HomeFrame::kTopBarHeight, 0, HomeFrame::kTabBarHeight}), "Main");
    popup.mainPanel = area;

    auto dialog = kit::Dialog(area, "EXPERIENCE", {1200, 690});
    // The dialog's surroundings would dim the screen and catch clicks, which a tab must not do.
    dialog.outside.Hidden();
    popup.panel = dialog.card;

    auto row = kit::Row(dialog, 40);
    Emblem(row);
    Progress(row, popup);
    Actions(dialog, popup);
    // Closing means going back to the map, so this calls the manager and not the popup. The
    // instance is looked up at the click, not while the popup is built.
    popup.close_btn = kit::CloseButton(dialog.card).OnClick([] { HomeManager::Instance->OpenMapPanel(); });
}

}  // namespace zentrail
