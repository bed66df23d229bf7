/*
 * Reads the upgrade prices from their asset and rejects a list too short to be indexed by every
 * level from 0 to kMaxLevel.
 */
#include "content/data/upgrade_prices.h"

#include "engine/storage/json.h"
#include "meta/garage/upgrade_car.h"

namespace zentrail {

std::vector<int> UpgradePrices() {
    const Json prices = Json::LoadAsset("upgrades.json")["prices"];
    if (std::ssize(prices.Items()) <= UpgradeCar::kMaxLevel) {
        prices.Reject("must have a price for each of the 20 levels");
    }
    return prices.Map([](const Json& price) { return price.Count(); });
}

}  // namespace zentrail
