/*
 * Shifts the camera each late frame so that its target lands on a fixed point of the view.
 */
#include "race/scenery/smooth_follow_2d.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "race/game_manager.h"

namespace zentrail {

void SmoothFollow2D::OnCreate() {
    Instance = this;
    myCamera = object().Get<Camera>();
}

void SmoothFollow2D::OnLateFrame() {
    if (Freeze) return;
    if (!target) target = Scenes::FindByTag(targetTag);
    if (!target || GameManager::IsMoveCarCenter) return;

    const float depth = myCamera->WorldToViewport(target->Position()).z;
    // The world point now seen at `position`, at the target's own depth; the camera moves by the
    // gap between it and the target.
    const Vec3 held_at = myCamera->ViewportToWorld({position, depth});
    object().SetPosition(object().Position() + (target->Position() - held_at));
}

}  // namespace zentrail
