#pragma once

#include <optional>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace zentrail {

/// Slides the repeating texture of a background as the camera moves.
class InfiniteScrollManager : public Component {
public:
    static constexpr const char* targetTag = "MainCamera";

    /// The texture offset for each metre that the camera moves back, per axis.
    Vec2 movementMultiplier{-0.01f, 0};

    std::optional<Material> prototypeMaterial;
    Sprite scrollTexture;
    Ref<MeshRenderer> scrollRenderer;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Scroll(Vec2 shift);

    std::optional<Material> instanceMaterial;
    Ref<Object> target;
    Vec3 lastTargetPosition;
};

}  // namespace zentrail
