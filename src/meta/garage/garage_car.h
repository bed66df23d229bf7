#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// A car's tile in the strip.
class GarageCar : public Component {
public:
    int garageIndex = 0;
    int ingameIndex = 0;

    int GarageIndex() const { return garageIndex; }
    int IngameIndex() const { return ingameIndex; }

    void OnClick() const;
};

/// What a locked car costs, and the player level that it still waits for.
class PriceTag : public Component {
public:
    Ref<Object> coinObject, xpObject;
    Ref<Text> coinText, xpText;

    void Init(int level, int coin, bool isUnlocked) const;
};

/// When enabled, shows only the child at the selected car's garage index.
class car_preview : public Component {
private:
    void OnEnable() override;
};

}  // namespace zentrail
