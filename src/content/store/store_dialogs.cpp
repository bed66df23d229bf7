/*
 * Builds the store's two dialogs and the welcome gift. StoreDialogs places its pair in the overlay
 * given to it and leaves references in StoreMenu, so they lie outside the store's own panel.
 * GiftPopup instead fills a root of its own, which goes away with the scene.
 */
#include "content/kit/kit.h"
#include "content/store/store_screen.h"
#include "meta/rewards/first_bonus_gui.h"
#include "meta/store/purchase_finished_panel.h"
#include "meta/store/store_menu.h"

namespace zentrail {
namespace {

// Returns the whole column, so pile and amount can be hidden as one. Its Caption() is the text of
// the pill, as the column holds no other.
kit::Widget<Stack> Bought(kit::Parent row, std::string_view pile, std::string_view icon) {
    auto bought = kit::Column(row, 0);
    kit::Icon(bought, pile, 270);
    kit::Pill(bought, icon).FontSize(48).Tinted(theme::kRaised);
    return bought;
}

PurchaseFinishedPanel& ResultPanel(Object& overlay) {
    // The panel is built hidden, and PurchaseFinishedPanel sits on the very group that is shown
    // and hidden.
    auto& result = kit::Group(overlay, "PurchaseFinished").Hidden().Add<PurchaseFinishedPanel>();
    auto dialog = kit::Dialog(result, "THANK YOU!", {920, 720});
    auto row = kit::Row(kit::Showcase(dialog, {820, 420}), 48);
    auto bars = Bought(row, "gold_large", "gold");
    auto coins = Bought(row, "coins_large", "coin");
    result.goldGO = bars;
    result.goldText = bars.Caption();
    result.coinGO = coins;
    result.coinText = coins.Caption();
    kit::PushButton(dialog, "OK", theme::kGo).OnClick(result, &PurchaseFinishedPanel::Close).OnKey(Key::Enter);
    kit::CloseButton(dialog.card).OnClick(result, &PurchaseFinishedPanel::Close);
    return result;
}

}  // namespace

void StoreDialogs(StoreMenu& store, Object& overlay) {
    store.finishPanel = ResultPanel(overlay);
    store.notEnoughGoldGO = kit::Notice(overlay, "NOT ENOUGH GOLD", "gold_medium",
                                        "You need more gold bars for this pack. Daily rewards bring new ones.");
}

void GiftPopup(Object& root) {
    root.DestroyWithScene();
    auto& popup = root.Add<first_bonus_GUI>();
    auto dialog = kit::Dialog(popup, "WELCOME!", {960, 790});
    kit::Icon(kit::Showcase(dialog, {860, 410}), "gift", 280).With<kit::Throb>(0.96f, 1.04f, 1.2f);
    kit::Paragraph(dialog, "Here is a gift to get you rolling.", {860, 72}, 48);
    // No close button is added here: TAKE and Enter both lead to get_bonus.
    kit::PushButton(dialog, "TAKE", theme::kGo).OnClick(popup, &first_bonus_GUI::get_bonus).OnKey(Key::Enter);
}

}  // namespace zentrail
