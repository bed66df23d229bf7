/*
 * Leaves for the next scene once the policy is accepted, either now through Close or earlier, as
 * OnCreate finds out; both hide the panel first.
 */
#include "meta/startup/policy.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/settings.h"
#include "meta/startup/game_center_login.h"

namespace zentrail {

void Policy::OnCreate() {
    if (Prefs::Has(keys::kPolicyAccepted)) StartLoadNextScene();
}

void Policy::Close() {
    Prefs::SetInt(keys::kPolicyAccepted, 1);
    StartLoadNextScene();
}

void Policy::OpenURL() const { OpenLink(url); }

void Policy::StartLoadNextScene() {
    panel->SetActive(false);
    Run(LoadNextScene());
}

Sequence Policy::LoadNextScene() {
    // Puts a frame between hiding the panel and loading the scene.
    co_await NextFrame();
    Scenes::Load(SceneAfterPolicy());
}

}  // namespace zentrail
