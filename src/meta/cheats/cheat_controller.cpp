/*
 * Turns the component's fields into game-wide cheat values: creation limits the four upgrade
 * levels, and enabling publishes them with the switches and may fill the wallet.
 */
#include "meta/cheats/cheat_controller.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "foundation/utilities/game_data.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {

namespace {

void TopUpWallet() {
    // These set a balance instead of adding to it: 1,999,999 coins become 5,000,000, while
    // 2,000,000 stay as they are.
    if (MoneyHandler::Coins() < 2'000'000) MoneyHandler::SetCoins(5'000'000);
    if (MoneyHandler::Bars() < 300) MoneyHandler::SetBars(1000);
}

}  // namespace

void CheatController::OnCreate() {
    for (int* level : {&_engineUpgrade, &_wheelUpgrade, &_suspensionUpgrade, &_controlUpgrade}) {
        *level = std::clamp(*level, 0, game_data::maxUpgradeLevel - 1);
    }
}

void CheatController::OnEnable() {
    const bool is_allowed = Platform::Current().Device().is_debug_build;
    // Outside a debug build the switches are written as false rather than skipped, which clears
    // anything set earlier.
    InfiniteFuel = is_allowed && _infiniteFuel;
    UnlockVehicles = is_allowed && _unlockVehicles;
    UnlockLevels = is_allowed && _unlockLevels;
    UnlockUpgrades = is_allowed && _unlockUpgrades;
    UseFixedUpgrades = is_allowed && _useFixedUpgrades;
    if (!is_allowed) return;

    if (_infiniteMoney) TopUpWallet();
    EngineUpgrade = _engineUpgrade;
    WheelUpgrade = _wheelUpgrade;
    SuspensionUpgrade = _suspensionUpgrade;
    ControlUpgrade = _controlUpgrade;
}

}  // namespace zentrail
