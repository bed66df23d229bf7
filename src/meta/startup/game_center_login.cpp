/*
 * Picks the scene that follows startup from which keys are stored, not from their values.
 * SceneAfterPolicy is shared with the policy screen, so both agree on where an accepted policy
 * leads.
 */
#include "meta/startup/game_center_login.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"

namespace zentrail {

const char* SceneAfterPolicy() { return Prefs::Has(keys::kUserName) ? scene_names::kHome : scene_names::kName; }

void GameCenterLogin::LoadNextScene() {
    Log::Info("GameCenterLogin: LoadNextScene");
    Prefs::SetInt(keys::kGameCenterEnabled, enableGameCenter ? 1 : 0);
    // Saved before the scene changes, so the choice is already kept when this object goes.
    Prefs::Save();
    Scenes::Load(Prefs::Has(keys::kPolicyAccepted) ? SceneAfterPolicy() : scene_names::kPolicy);
}

void GameCenterLogin::SwitchToPanel(const Ref<Object>& panel) {
    for (const Ref<Object>& each : {waitPanel, noGameCenterPanel, mainPanel}) each->SetActive(each == panel);
}

void GameCenterLogin::OnFrame() {
    isReadyToLoadNextScene = Prefs::Has(keys::kGameCenterEnabled);
    // One frame shows the wait panel, and a later one that finds it active loads the scene.
    if (waitPanel->IsActive()) {
        LoadNextScene();
    } else {
        SwitchToPanel(waitPanel);
    }
}

}  // namespace zentrail
