#include "engine/ui/text.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/ui/shadow.h"

namespace zentrail {
namespace {

/// Shares of the font size to one unit of an effect's distance.
constexpr float kOutlineShare = 0.1f;
constexpr float kShadowShare = 0.02f;

/// Beyond this size the effects grow more slowly than the letters, or they would drown a headline.
constexpr float kLargestEdgeSize = 90;

TextEdge EdgeOf(const Object& object, float font_size, float alpha) {
    const float restraint = std::min(1.0f, std::sqrt(kLargestEdgeSize / font_size));
    const auto [outline, shadow] = EdgeEffects::Of(object);
    TextEdge edge;
    if (outline != nullptr) {
        edge.outline_color = outline->Faded(alpha);
        edge.outline_width = outline->Thickness() * kOutlineShare * restraint;
    }
    if (shadow != nullptr) {
        edge.shadow_color = shadow->Faded(alpha);
        edge.shadow_offset = shadow->distance * kShadowShare * restraint;
    }
    return edge;
}

}  // namespace

Text::Text(std::string shown, const TextStyle& text_style) : text(std::move(shown)), style(text_style) {
    takes_pointer = false;
}

Vec2 Text::PreferredSize() const {
    TextStyle full_size = style;
    full_size.shrink_to_fit = false;
    // The slack keeps a text that is given just this room from shrinking over a rounding error.
    return TextLayout::Of(text, full_size, {{}, {object().Size().x, 0}}).bounds.Size() + Vec2{0.01f, 0.01f};
}

const TextLayout& Text::Arranged() const { return ArrangedIn(object().LocalRect()); }

Vec2 Text::CaretPosition(int index) const {
    const TextLayout& layout = Arranged();
    if (layout.glyphs.empty()) return layout.bounds.Center();
    const bool at_end = index >= std::ssize(layout.glyphs);
    const TextLayout::Glyph& glyph = at_end ? layout.glyphs.back() : layout.glyphs[std::max(index, 0)];
    return glyph.position + Vec2{at_end ? glyph.advance : 0, layout.font_size * Font::kCapHeight / 2};
}

void Text::Draw(Painter& painter, const Placement& placement) const {
    const float alpha = color.a * placement.alpha;
    if (text.empty() || alpha <= 0) return;
    const TextLayout& layout = ArrangedIn(placement.rect);
    painter.DrawText(layout, placement.to_screen, color.WithAlpha(alpha), EdgeOf(object(), layout.font_size, alpha));
}

void Text::CopyTo(Object& target) const { CopyBasicsTo(target.Add<Text>(text, style)); }

const TextLayout& Text::ArrangedIn(const Rect& box) const {
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->box != box) {
        cache_ = {text, style, box, TextLayout::Of(text, style, box)};
    }
    return cache_->layout;
}

}  // namespace zentrail
