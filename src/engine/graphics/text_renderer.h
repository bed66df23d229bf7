#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text_layout.h"

namespace zentrail {

/// Lettering in the world, as on a sign.
class TextRenderer : public Renderer {
public:
    TextEdge edge;

    /// The style's size is in metres, and so is the box, which lies around the object's position.
    TextRenderer(std::string text, const TextStyle& style, Vec2 box = {}, int order = 0);

    void CopyTo(Object& target) const override;

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Affine& to_screen) const override;
    const TextLayout& Arranged() const;

    std::string text_;
    TextStyle style_;
    Vec2 box_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace zentrail
