#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// The router of the first scene: it leads to the policy until that is accepted, then to the name, then home.
class GameCenterLogin : public Component {
public:
    bool enableGameCenter = false;
    Ref<Object> mainPanel, noGameCenterPanel, waitPanel;
    bool isReadyToLoadNextScene = false;

    void LoadNextScene();

    /// Shows one of the three panels and hides the other two.
    void SwitchToPanel(const Ref<Object>& panel);
    void Back() { SwitchToPanel(mainPanel); }

private:
    void OnCreate() override { LoadNextScene(); }
    void OnFrame() override;
};

/// Where a player goes who has accepted the policy: home once there is a name, and else to choose one.
const char* SceneAfterPolicy();

}  // namespace zentrail
