/*
 * Builds the catalogue of coin bundles and starts their purchase. Buy only checks the balance and
 * hands the row to the store menu; no money moves in this code. IsPendingPurchase goes up before
 * that handover and comes down through FinishTransaction.
 */
#include "meta/store/iap_manager.h"

#include <algorithm>

#include "foundation/service.h"
#include "meta/store/store_menu.h"
#include "meta/wallet/money_handler.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

using enum IAPManager::DescriptorItem;

// emplace keeps the first row of an identifier and ignores a later duplicate.
void AddToCatalogue(const IAPManager::SKUDescriptor& row) { IAPManager::skuDescriptors->emplace(row.identifier, row); }

}  // namespace

IAPManager::SKUDescriptor::SKUDescriptor(std::string id, std::string words, std::initializer_list<Item> items)
    : identifier(std::move(id)), description(std::move(words)) {
    // Kinds and values go into two lists of equal length, which GetItems pairs again by index.
    for (const auto& [kind, value] : items) {
        keys.push_back(kind);
        values.push_back(value);
    }
}

std::vector<IAPManager::SKUDescriptor::Item> IAPManager::SKUDescriptor::GetItems() const {
    std::vector<Item> items;
    for (std::size_t i = 0; i < keys.size(); ++i) items.emplace_back(keys[i], values[i]);
    return items;
}

int IAPManager::SKUDescriptor::Amount(DescriptorItem kind) const {
    int amount = 0;
    for (const auto& [key, value] : GetItems()) {
        if (key == kind) amount = value;
    }
    return amount;
}

bool IAPManager::SKUDescriptor::IsAffordable() const {
    // Only prices are compared, each with its own balance, and an exact match is enough: Coin_1
    // can be bought with 100 bars but not with 99.
    return std::ranges::none_of(GetItems(), [](const Item& item) {
        const auto [kind, value] = item;
        return (kind == GOLDPRICE && value > MoneyHandler::Bars()) ||
               (kind == COINPRICE && value > MoneyHandler::Coins());
    });
}

void IAPManager::OnCreate() { KeepFirst(Instance, *this); }

void IAPManager::OnStart() {
    // The catalogue is static and can outlive this component, and emplace would keep its old rows.
    skuDescriptors->clear();
    AddToCatalogue({"Coin_0", "60000 coins", {{GOLDPRICE, 20}, {COIN, 60'000}}});
    AddToCatalogue({"Coin_1", "360000 coins", {{GOLDPRICE, 100}, {COIN, 320'000}}});
    AddToCatalogue({"Coin_2", "1170000 coins", {{GOLDPRICE, 250}, {COIN, 900'000}}});
    // A store that is already open was drawn before these rows were there.
    if (StoreMenu::IsShowing()) StoreMenu::Instance->RefreshBundles();
}

void IAPManager::Buy(const std::string& id) {
    // at throws for an identifier that is not in the catalogue.
    if (!skuDescriptors->at(id).IsAffordable()) return;
    // Raised before the handover, so that a result shown and closed during it does not leave the
    // flag up.
    IsPendingPurchase = true;
    OnLocalPurchaseSuccessful(id);
}

void IAPManager::OnLocalPurchaseSuccessful(const std::string& id) {
    StoreMenu::AddPendingPurchase(skuDescriptors->at(id));
    Analytics::Log("inapp_purchase", "sku", id);
}

}  // namespace zentrail
