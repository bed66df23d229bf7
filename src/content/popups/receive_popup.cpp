/*
 * Builds the reward dialog: a stage with glow, rays, a shelf of piles and a row of amounts, and an
 * OK button at the card's foot. The widgets that vary with the gift are stored in the popup
 * component's fields as they are made. No click handler is attached here to OK or to the close
 * button.
 */
#include "content/kit/kit.h"
#include "content/popups/common_popups.h"
#include "foundation/popups/receive_gui_popup.h"

namespace zentrail {
namespace {

// The order is small, medium, large, so index 0 is the smallest pile; "gold" asks for gold_small,
// gold_medium and gold_large.
std::vector<Ref<Object>> Piles(kit::Parent shelf, const std::string& currency) {
    std::vector<Ref<Object>> piles;
    for (const char* size : {"_small", "_medium", "_large"}) piles.push_back(kit::Icon(shelf, currency + size, 300));
    return piles;
}

kit::Widget<Image> Amount(kit::Parent row, std::string_view icon, float width) {
    return kit::Pill(row, icon).Width(width).FontSize(48).Tinted(theme::kRaised);
}

}  // namespace

void ReceivePopup(Object& root) {
    auto& popup = root.Add<receive_GUI_popup>();
    auto dialog = kit::Dialog(popup, "REWARD", {1040, 860});
    popup.close_panel = dialog.outside;
    popup.close_btn = kit::CloseButton(dialog.card);
    popup.message_txt = kit::Paragraph(dialog.card, "", {900, 124}, 48).At(kit::kTop, {0, -92});

    auto stage = kit::Well(dialog.card).Fill({44, 228, 44, 176});
    kit::Icon(stage, "glow", 440).At(kit::kCenter, {0, 8}).Tinted(theme::kGold.WithAlpha(0.35f));
    kit::Rays(stage, 450).At(kit::kCenter, {0, 4});
    auto shelf = kit::Row(stage, 0).At(kit::kTop, {0, -20});
    popup.list_gold_img = Piles(shelf, "gold");
    popup.list_coin_shop_img = Piles(shelf, "coins");

    auto amounts = kit::Row(stage, 48).At(kit::kBottom, {0, 32});
    popup.gold_amount_txt = Amount(amounts, "gold", 210).Caption();
    popup.coin_amount_txt = Amount(amounts, "coin", 280).Caption();
    auto experience = Amount(amounts, "xp", 210);
    popup.exp_amount_txt = experience.Caption();
    popup.exp_icon = experience.Picture();

    popup.ok_btn = kit::PushButton(dialog.card, "OK", theme::kGo).At(kit::kBottom, {0, 44}).OnKey(Key::Enter);
}

}  // namespace zentrail
