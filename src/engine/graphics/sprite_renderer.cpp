/*
 * Works out a sprite's rectangle in metres around its object's position, for culling and drawing
 * alike, and leaves the pixels to the painter.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

constexpr float kUnitsPerMetre = 100;

// For a shape of 200 by 100, a size of (3, 0) becomes 3 by 1.5, and (0, 0) becomes 2 by 1.
Vec2 Completed(Vec2 size, Vec2 shape) {
    if (size.x > 0 && size.y > 0) return size;
    if (size.x > 0) return shape * (size.x / shape.x);
    if (size.y > 0) return shape * (size.y / shape.y);
    return shape / kUnitsPerMetre;
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite shown, Vec2 metres, int order) : sprite(shown), size(metres) {
    sorting_order = order;
}

void SpriteRenderer::CopyTo(Object& target) const {
    CopyBasicsTo(target.Add<SpriteRenderer>(sprite, size)).pivot = pivot;
}

Rect SpriteRenderer::LocalBounds() const {
    // Without a sprite the shape is zero and Completed would divide by it.
    const Vec2 metres = sprite ? Completed(size, sprite.Size()) : size;
    return {-metres * pivot, metres - metres * pivot};
}

void SpriteRenderer::Draw(Painter& painter, const Affine& to_screen) const {
    painter.DrawSprite(sprite, to_screen, LocalBounds(), color);
}

}  // namespace zentrail
