#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Introduces the championship and the upgrades, each with a hint that shows once and a hand that stays until obeyed.
class MainMenuTutorial : public Component {
public:
    Ref<Object> championshipTutorialPanel, championshipPointerHand;
    Ref<Object> upgradeTutorialPanel, upgradePointerHand;

    /// One of the two hands is on the screen.
    bool IsPointing() const;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace zentrail
