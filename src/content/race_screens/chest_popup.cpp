/*
 * Builds the reward dialog that follows a race, with the opened chest above two lines of amounts,
 * one for the race and one for a new record. AmountLine makes both lines alike and returns their
 * widgets, which ChestPopup sorts into the popup component's fields. The chest's icon starts
 * without a sprite, and OpenedChest picks one when it is enabled.
 */
#include "content/kit/kit.h"
#include "content/race_screens/flourishes.h"
#include "content/race_screens/race_screens.h"
#include "engine/ui/clip.h"
#include "race/screens/receive_gui_popup_game_over.h"

namespace zentrail {
namespace {

struct Amounts {
    kit::Widget<Image> line;
    kit::Widget<Image> coins;
    kit::Widget<Image> experience;
};

Amounts AmountLine(kit::Parent parent, std::string reason, Color color) {
    auto line = kit::Well(parent, {860, 104}, theme::kRaised);
    kit::Label(line, std::move(reason)).At(kit::kLeft, {28, 0}).Tinted(color);
    // Offsets run from the right edge: the experience pill takes 20 to 220, and the coin pill
    // starts at 252, which leaves a gap of 32.
    return {line, kit::Pill(line, "coin").Width(270).At(kit::kRight, {-252, 0}).FontSize(48),
            kit::Pill(line, "xp").Width(200).At(kit::kRight, {-20, 0}).FontSize(48)};
}

}  // namespace

void ChestPopup(Object& root) {
    auto& popup = root.Add<receive_GUI_popup_game_over>();
    // Low enough on the screen that its ribbon stays clear of the result's own, which shows above it.
    auto dialog = kit::Dialog(popup, "REWARD", {1000, 760});
    dialog.card.At(kit::kCenter, {0, -132});
    popup.close_panel = dialog.outside;
    popup.close_btn = kit::CloseButton(dialog.card);

    // The rays are 1100 wide and the glow 640, far more than the 380 by 230 group, so the clip
    // cuts them off at the well.
    auto stage = kit::Column(kit::Well(dialog.card).Fill({44, 96, 44, 176}).With<Clip>(), 14);
    auto prize = kit::Group(stage, "Prize").At(kit::kCenter).Size(380, 230);
    kit::Rays(prize, 1100, theme::kGold.WithAlpha(0.4f));
    kit::Icon(prize, "glow", 640).Tinted(theme::kGold.WithAlpha(0.5f));
    popup.preview_coin_obj = kit::Icon(prize, Sprite(), {}).Fill().With<OpenedChest>();

    const Amounts race = AmountLine(stage, "RACE", theme::kText);
    popup.coin_amount_txt = race.coins.Caption();
    popup.exp_amount_txt = race.experience.Caption();
    popup.exp_icon = race.experience.Picture();

    const Amounts record = AmountLine(stage, "NEW RECORD", theme::kGold);
    popup.newRecordGO = record.line;
    popup.newRecordCoinsText = record.coins.Caption();
    popup.newRecordXPText = record.experience.Caption();

    popup.ok_btn = kit::PushButton(dialog.card, "OK", theme::kGo).At(kit::kBottom, {0, 44}).OnKey(Key::Enter);
}

}  // namespace zentrail
