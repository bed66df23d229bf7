/*
 * Shows a text in the world from a layout that is worked out on first use and then kept for both
 * culling and drawing.
 */
#include "engine/graphics/text_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace zentrail {

TextRenderer::TextRenderer(std::string text, const TextStyle& style, Vec2 box, int order)
    : text_(std::move(text)), style_(style), box_(box) {
    sorting_order = order;
}

void TextRenderer::CopyTo(Object& target) const {
    CopyBasicsTo(target.Add<TextRenderer>(text_, style_, box_)).edge = edge;
}

// Grown because an outline or shadow can reach past the layout, and DrawAll culls by these bounds.
Rect TextRenderer::LocalBounds() const { return Arranged().bounds.Grown(style_.size / 2); }

void TextRenderer::Draw(Painter& painter, const Affine& to_screen) const {
    painter.DrawText(Arranged(), to_screen, color, edge);
}

const TextLayout& TextRenderer::Arranged() const {
    // Code that changes the text, style or box must also reset the layout.
    if (!layout_) layout_ = TextLayout::Of(text_, style_, Rect::Around({}, box_));
    return *layout_;
}

}  // namespace zentrail
