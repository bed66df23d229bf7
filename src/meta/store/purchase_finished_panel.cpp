/*
 * Settles a purchase and presents it. Open changes the balances and saves at once, so closing the
 * panel is only a matter of display. What was bought waits in the pending amounts until Close
 * sends it flying to the wallet, and hiding the panel ends the pending transaction through
 * OnDisable.
 */
#include "meta/store/purchase_finished_panel.h"

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/customization/customization.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {
namespace {

using Item = IAPManager::DescriptorItem;

// Amount gives 0 for a kind the row lacks, so one path serves every row: Coin_1 adds 0 bars, takes
// 100, adds 320000 coins and takes 0.
void Pay(const IAPManager::SKUDescriptor& row) {
    const int bar_price = row.Amount(Item::GOLDPRICE);
    const int coin_price = std::max(row.Amount(Item::COINPRICE), 0);
    MoneyHandler::AddBars(row.Amount(Item::GOLD));
    MoneyHandler::AddBars(-bar_price);
    MoneyHandler::AddCoins(row.Amount(Item::COIN));
    MoneyHandler::AddCoins(-coin_price);
    // The display is given just the price here; the purchased amounts reach it with the icons that
    // Close spawns.
    shop_GUI::Instance->set_money_immediate(-bar_price, -coin_price, 0);
    Prefs::Save();
    Customization::Save();
}

void ShowAmount(Object& row, Text& label, int amount) {
    row.SetActive(amount > 0);
    label.text = std::to_string(amount);
}

}  // namespace

void PurchaseFinishedPanel::Open(const IAPManager::SKUDescriptor& row) {
    object().SetActive(true);
    Pay(row);
    pendingGold = row.Amount(Item::GOLD);
    pendingCoin = row.Amount(Item::COIN);
    ShowAmount(*goldGO, *goldText, pendingGold);
    ShowAmount(*coinGO, *coinText, pendingCoin);
}

void PurchaseFinishedPanel::Close() {
    // On a panel that is already hidden the sound is skipped, but amounts still pending fly all
    // the same.
    if (object().IsActive()) {
        SoundManager::play_scale(&SoundManager::upgrade, 1);
        object().SetActive(false);
    }
    using enum effect_earning::TYPE;
    if (pendingGold > 0) effect_earning::spawn_GUI(GOLD, goldGO, shop_GUI::Instance->icon_gold, pendingGold);
    if (pendingCoin > 0) effect_earning::spawn_GUI(COIN, coinGO, shop_GUI::Instance->icon_coin, pendingCoin);
    // Clearing both keeps a second Close from sending the same amounts again.
    pendingGold = pendingCoin = 0;
}

}  // namespace zentrail
