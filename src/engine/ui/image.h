#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace zentrail {

/// Fills its rectangle with a sprite tinted by `color`, or with the plain colour when there is none.
class Image : public Graphic {
public:
    enum class Fit {
        /// A sprite with borders stretches in nine slices.
        Stretch,
        /// As large as fits whole.
        KeepAspect,
        /// Keeps its shape and fills the rectangle; what sticks out is cut off.
        Cover,
        /// Repeats from the bottom left corner.
        Tile,
    };

    Sprite sprite;
    Fit fit = Fit::Stretch;

    /// Reference units to one unit of the sprite, for borders and tiles.
    float sprite_scale = 1;

    Image() = default;
    explicit Image(Color plain) { color = plain; }
    explicit Image(Sprite shown, Fit how = Fit::Stretch) : sprite(shown), fit(how) {}

    void Draw(Painter& painter, const Placement& placement) const override;
    void CopyTo(Object& target) const override;

private:
    void DrawShape(Painter& painter, const Affine& to_screen, const Rect& rect, Color tint) const;
};

}  // namespace zentrail
