#include "content/kit/kit.h"
#include "content/race_screens/race_screens.h"
#include "race/screens/receive_gui_popup_game_over.h"

namespace zentrail {
namespace {

struct Amounts {
    kit::Widget<Image> line;
    kit::Widget<Image> coins;
    kit::Widget<Image> experience;
};

Amounts AmountLine(kit::Parent parent, std::string reason, Color color) {
    auto line = kit::Well(parent, {900, 104}, theme::kRaised);
    kit::Label(line, std::move(reason)).At(kit::kLeft, {28, 0}).Tinted(color);
    return {line, kit::Pill(line, "coin").Width(270).At(kit::kRight, {-252, 0}).FontSize(48),
            kit::Pill(line, "xp").Width(200).At(kit::kRight, {-20, 0}).FontSize(48)};
}

}  // namespace

void ChestPopup(Object& root) {
    auto& popup = root.Add<receive_GUI_popup_game_over>();
    auto dialog = kit::Dialog(popup, "REWARD", {1000, 900});
    dialog->spacing.y = 16;
    popup.close_panel = dialog.outside;
    popup.close_btn = kit::CloseButton(dialog.card);

    auto stage = kit::Well(dialog, {900, 380});
    kit::Icon(stage, "glow", 380).Tinted(theme::kGold.WithAlpha(0.5f));
    kit::Rays(stage, 380);
    popup.preview_coin_obj = kit::Icon(stage, "race/chest_open", 340);

    const Amounts race = AmountLine(dialog, "RACE", theme::kText);
    popup.coin_amount_txt = race.coins.Caption();
    popup.exp_amount_txt = race.experience.Caption();
    popup.exp_icon = race.experience.Picture();

    const Amounts record = AmountLine(dialog, "NEW RECORD", theme::kGold);
    popup.newRecordGO = record.line;
    popup.newRecordCoinsText = record.coins.Caption();
    popup.newRecordXPText = record.experience.Caption();

    // The holder keeps the column in shape when the button is hidden.
    auto holder = kit::Group(dialog, "Answer").At(kit::kCenter).Size(440, 124);
    popup.ok_btn = kit::PushButton(holder, "OK", theme::kGo).At(kit::kBottom).OnKey(Key::Enter);
}

}  // namespace zentrail
