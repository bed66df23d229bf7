#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Introduces the championship and the upgrades, each with a hint that shows once and a hand that stays until obeyed.
class MainMenuTutorial : public Component {
public:
    Ref<Object> championshipTutorialPanel, championshipPointerHand;
    Ref<Object> upgradeTutorialPanel, upgradePointerHand;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace zentrail
