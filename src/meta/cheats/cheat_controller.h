#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace zentrail {

/// Developer switches. Enabling it publishes its fields to the rest of the game, but only in a debug build.
class CheatController : public Component {
public:
    static inline Static<bool> InfiniteFuel, UnlockVehicles, UnlockLevels, UnlockUpgrades, UseFixedUpgrades;

    /// The levels of every car while `UseFixedUpgrades` is on.
    static inline Static<int> EngineUpgrade, WheelUpgrade, SuspensionUpgrade, ControlUpgrade;

    bool _infiniteMoney = true;
    bool _infiniteFuel = true;
    bool _unlockVehicles = true;
    bool _unlockLevels = true;
    bool _unlockUpgrades = true;
    bool _useFixedUpgrades = true;

    /// Held to 0..19.
    int _engineUpgrade = 0;
    int _wheelUpgrade = 0;
    int _suspensionUpgrade = 0;
    int _controlUpgrade = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace zentrail
