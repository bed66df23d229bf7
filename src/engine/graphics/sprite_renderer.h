#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

/// Shows a sprite in the world. A negative scale of the object mirrors it.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;

    /// In metres. A side of 0 follows from the other by the sprite's shape; with both 0, 100 of its units make a metre.
    Vec2 size;

    /// The share of the picture that lies at the object's position; (0.5, 0) stands it on its foot.
    Vec2 pivot{0.5f, 0.5f};

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, Vec2 metres = {}, int order = 0);

    void CopyTo(Object& target) const override;

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Affine& to_screen) const override;
};

}  // namespace zentrail
