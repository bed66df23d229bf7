/*
 * Draws an image and its edge effects as shifted copies of one shape. Draw lays down the shadow,
 * then the outline, then the image itself, so that later copies cover earlier ones. DrawShape
 * picks the painter call by the sprite and its fit.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/ui/shadow.h"

namespace zentrail {
namespace {

/// Reference units to one unit of an effect's distance.
constexpr float kOutlineUnits = 3;
constexpr float kShadowUnits = 1.5f;

constexpr int kOutlineCopies = 8;

}  // namespace

void Image::Draw(Painter& painter, const Placement& placement) const {
    const auto draw_effect = [&](const Shadow& effect, Vec2 offset) {
        const Rect moved{placement.rect.min + offset, placement.rect.max + offset};
        // An effect fades with the image's own alpha as well as with the groups above it.
        DrawShape(painter, placement.to_screen, moved, effect.Faded(color.a * placement.alpha));
    };
    const auto [outline, shadow] = EdgeEffects::Of(object());
    if (shadow != nullptr) draw_effect(*shadow, shadow->distance * kShadowUnits);
    for (int i = 0; outline != nullptr && i < kOutlineCopies; ++i) {
        // The copies form a ring around the shape, 45 degrees apart.
        draw_effect(*outline, Vec2{outline->Thickness() * kOutlineUnits, 0}.Rotated(360.0f * i / kOutlineCopies));
    }
    DrawShape(painter, placement.to_screen, placement.rect, color.WithAlpha(color.a * placement.alpha));
}

void Image::CopyTo(Object& target) const { CopyBasicsTo(target.Add<Image>(sprite, fit)).sprite_scale = sprite_scale; }

void Image::DrawShape(Painter& painter, const Affine& to_screen, const Rect& rect, Color tint) const {
    if (rect.IsEmpty()) return;
    if (!sprite) return painter.Fill(to_screen, rect, tint);

    const Vec2 ratio{rect.Width() / sprite.Size().x, rect.Height() / sprite.Size().y};
    switch (fit) {
        case Fit::Stretch:
            if (sprite.IsSliced()) return painter.DrawSliced(sprite, sprite_scale, to_screen, rect, tint);
            return painter.DrawSprite(sprite, to_screen, rect, tint);
        case Fit::KeepAspect:
            // A 100 × 50 sprite in a 200 × 200 rectangle has ratios 2 and 4; the smaller one makes
            // it 200 × 100.
            return painter.DrawSprite(sprite, to_screen,
                                      Rect::Around(rect.Center(), sprite.Size() * std::min(ratio.x, ratio.y)), tint);
        case Fit::Cover:
            // With the same ratios the part shown is 0.5 by 1 around the sprite's middle, so half
            // of its width is cut off.
            return painter.DrawSprite(sprite, to_screen, rect, tint,
                                      Rect::Around({0.5f, 0.5f}, ratio / std::max(ratio.x, ratio.y)));
        case Fit::Tile:
            // At a scale of 1 the same ratios give 2 tiles across and 4 up.
            return painter.DrawSprite(sprite, to_screen, rect, tint, {{}, ratio / sprite_scale});
    }
}

}  // namespace zentrail
