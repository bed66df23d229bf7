#pragma once

#include <utility>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

/// The repeating texture of a mesh. Raising `offset.x` by 1 slides it one whole width to the left.
struct Material {
    Sprite texture;
    Vec2 offset = {};
};

/// Shows a mesh in the world, in its vertices' colours and with the material's texture if there is one.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    Material material;

    /// A line from left to right under which the mesh is opaque all the way down, so that nothing behind is drawn.
    std::vector<Vec2> solid_below;

    MeshRenderer() = default;
    explicit MeshRenderer(Mesh shown, int order = 0) : mesh(std::move(shown)) { sorting_order = order; }

    void CopyTo(Object& target) const override;

private:
    Rect LocalBounds() const override { return mesh.Bounds(); }
    void Draw(Painter& painter, const Affine& to_screen) const override;
    void AddCover(Cover& cover, Painter& painter, const Affine& to_screen) const override;
};

}  // namespace zentrail
