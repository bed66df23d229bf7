/*
 * Turns the target's movement since the last frame into a texture offset, on a copy of the
 * prototype material that leaves the prototype unchanged.
 */
#include "race/scenery/infinite_scroll_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace zentrail {

void InfiniteScrollManager::OnCreate() {
    if (!scrollRenderer || !prototypeMaterial) {
        Log::Error("There is no material attached to the MeshRenderer");
        return;
    }
    instanceMaterial = prototypeMaterial;
    instanceMaterial->texture = scrollTexture;
    scrollRenderer->material = *instanceMaterial;
}

void InfiniteScrollManager::OnFrame() {
    if (target) {
        Scroll((lastTargetPosition - target->Position()).xy() * movementMultiplier);
    } else {
        target = Scenes::FindByTag(targetTag);
    }
    // Also runs in the frame that finds the target, so the first shift is no jump from the origin.
    if (target) lastTargetPosition = target->Position();
}

void InfiniteScrollManager::Scroll(Vec2 shift) {
    if (!instanceMaterial) return;
    const Vec2 offset = instanceMaterial->offset + shift;
    // Whole repeats look alike, so 1.25 becomes 0.25 and the offset stays small on long tracks.
    instanceMaterial->offset = {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)};
    scrollRenderer->material = *instanceMaterial;
}

}  // namespace zentrail
