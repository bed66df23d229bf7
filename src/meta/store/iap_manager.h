#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace zentrail {

/// The persistent catalogue of what the store sells for the game's own money.
class IAPManager : public Component {
public:
    enum class DescriptorItem { GOLD, GOLDPRICE, COIN, COINPRICE };

    /// One row of the catalogue: what it costs and what it pays out.
    struct SKUDescriptor {
        using Item = std::pair<DescriptorItem, int>;

        std::string identifier;
        std::string description;
        std::vector<DescriptorItem> keys;
        std::vector<int> values;

        SKUDescriptor(std::string id, std::string words, std::initializer_list<Item> items);

        std::vector<Item> GetItems() const;

        /// The last value of that kind, or 0.
        int Amount(DescriptorItem kind) const;
        bool IsAffordable() const;
    };

    static inline Ref<IAPManager> Instance;
    static inline Static<std::map<std::string, SKUDescriptor>> skuDescriptors;

    /// From `Buy` until the store has shown the result.
    static inline Static<bool> IsPendingPurchase;

    /// Does nothing when the player cannot pay. The price is taken when the store shows the result.
    static void Buy(const std::string& id);
    static void OnLocalPurchaseSuccessful(const std::string& id);
    static void FinishTransaction() { IsPendingPurchase = false; }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zentrail
