/*
 * Draws laid out text as quads from a glyph atlas, in up to three passes: shadow, outline and then
 * the text itself, each over the one before. Every pass picks a raster size from the scale on
 * screen, then looks up each visible glyph in the atlas and adds its quad to the shared batch.
 * Text at rest is also snapped to the pixel grid, with the remaining fraction of a pixel made part
 * of the atlas key.
 */
#include "engine/graphics/painter.h"
#include "engine/graphics/text_layout.h"

namespace zentrail {
namespace {

/// Smaller text, in pixels, would look unevenly spaced if its glyphs started only on whole pixels.
constexpr float kFinePlacementSize = 48;
constexpr float kFinePlacesPerPixel = 3;

float RoundedTo(float value, float step) { return std::floor(value / step + 0.5f) * step; }

/// In the world text zooms freely, so its glyphs come in steps of a third of an octave.
float SteppedSize(float pixels) { return std::exp2(std::ceil(std::log2(pixels * 1.2f) * 3) / 3); }

}  // namespace

void Painter::DrawText(const TextLayout& layout, const Affine& to_screen, Color color, const TextEdge& edge) {
    if (!CanSee(to_screen, layout.bounds.Grown(layout.font_size / 2))) return;
    // An invisible outline counts as no width, so that the shadow is not widened by it either.
    const float outline = edge.outline_color.a > 0 ? edge.outline_width : 0;
    DrawGlyphs(layout, to_screen, {.color = edge.shadow_color, .outline = outline, .offset = edge.shadow_offset});
    DrawGlyphs(layout, to_screen, {.color = edge.outline_color, .outline = outline});
    DrawGlyphs(layout, to_screen, {.color = color, .obeys_markup = true});
}

void Painter::DrawGlyphs(const TextLayout& layout, const Affine& to_screen, const GlyphPass& pass) {
    if (pass.color.a <= 0) return;
    const float wanted = layout.font_size * RasterScale(std::max(to_screen.x_axis.Length(), to_screen.y_axis.Length()));
    // At rest the size is rounded to eighths of a pixel. Otherwise it is stepped upwards: 20
    // wanted pixels become 24 and then about 25.4.
    const float size = std::clamp(resting_scale_ > 0 ? RoundedTo(wanted, 0.125f) : SteppedSize(wanted), 2.0f,
                                  GlyphAtlas::kLargestSize);
    const bool on_pixels = IsResting(to_screen) && wanted <= GlyphAtlas::kLargestSize;
    const float place_step = size < kFinePlacementSize ? 1 / kFinePlacesPerPixel : 1;
    const Vec2 offset = to_screen.Direction(pass.offset * layout.font_size);

    GlyphAtlas::Key key{.weight = layout.weight, .size = size, .outline = RoundedTo(pass.outline * size, 0.25f)};
    // Glyph quads are measured in atlas pixels, so the axes shrink or stretch them from `size` to
    // the size of the layout.
    Affine pen{to_screen.x_axis * (layout.font_size / size), to_screen.y_axis * (layout.font_size / size)};
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.character <= U' ') continue;
        key.character = glyph.character;
        pen.origin = to_screen(glyph.position) + offset;
        if (on_pixels) {
            const Vec2 exact = to_screen(glyph.position);
            // Half a step is added so that the shift stays below a whole pixel. With steps of a
            // third, 10.4 gives column 10 and shift 1/3, while 10.9 gives column 11 and shift 0.
            const float column = std::floor(exact.x + place_step / 2);
            key.shift = RoundedTo(exact.x - column, place_step);
            // The offset is rounded apart from the position, so a shadow uses the same shift as
            // its glyph and lies whole pixels away.
            pen = {.origin = {column + RoundedTo(offset.x, 1), RoundedTo(exact.y, 1) + RoundedTo(offset.y, 1)}};
        }
        if (!CanSee(pen, Rect{{}, {size, size}}.Grown(size / 2))) continue;

        const GlyphAtlas::Entry& entry = glyphs_.Get(key);
        if (entry.page == nullptr) continue;
        // Markup replaces the colour of the pass but is still faded by its alpha.
        const Color color =
            pass.obeys_markup && glyph.color ? glyph.color->WithAlpha(glyph.color->a * pass.color.a) : pass.color;
        batch_.Use(entry.page);
        batch_.AddQuad(pen, entry.rect, Premultiplied(color), entry.uv);
    }
}

}  // namespace zentrail
