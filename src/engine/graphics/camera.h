#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zentrail {

/// Looks from its object's position along +z. At distance d it sees 2·d·tan 30° metres of height, so what lies
/// further back is smaller and passes more slowly. The z of a screen or viewport point is that distance.
class Camera : public Component {
public:
    Color background = Color::Black();

    /// The camera that the world is drawn through: the one enabled last, or null.
    static Camera* Main();

    /// Viewport points run from (0, 0) at the bottom left to (1, 1).
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// The part of the plane at depth `z` that is in view.
    Rect View(float z = 0) const;

    /// Maps the plane at depth `z` to the screen.
    Affine Projection(float z) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zentrail
