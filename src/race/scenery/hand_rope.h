#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace zentrail {

/// Draws the rope that the planks of a bridge hang from, and keeps it tied to them as they swing.
class HandRope : public Component {
public:
    /// Where the rope is tied to the two posts. These and the planks' positions are in this object's space.
    Vec2 from;
    Vec2 to;
    std::vector<Ref<Object>> planks;
    Ref<MeshRenderer> renderer;

private:
    void OnLateFrame() override;

    void Redraw();

    Vec3 drawn_middle_;
};

}  // namespace zentrail
