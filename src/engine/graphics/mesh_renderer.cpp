/*
 * Draws a mesh with its material, and tells the cover which parts of the screen it hides. Cover
 * comes from two sources, the line in solid_below and the solid lower part of a repeating texture.
 * Both are judged column by column and rounded towards hiding less, as hiding too much would leave
 * holes in what lies behind.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

void CoverUnderLine(Cover& cover, std::span<const Vec2> line, const Affine& to_screen) {
    const auto screen_x = [&](Vec2 point) { return to_screen(point).x; };
    for (int column = 0; column < Cover::kColumns; ++column) {
        // Takes the points from the last one at or before the column's left edge to the first one
        // at or past its right edge. The line must therefore be sorted by x, and a column it does
        // not fully span is skipped.
        const auto first = std::ranges::upper_bound(line, cover.LeftOf(column), {}, screen_x);
        const auto last = std::ranges::lower_bound(line, cover.RightOf(column), {}, screen_x);
        if (first == line.begin() || last == line.end()) continue;
        // The line is straight between points, so it cannot dip below the lowest of these.
        cover.Hide(column, 0, to_screen(*std::ranges::min_element(first - 1, last + 1, {}, &Vec2::y)).y);
    }
}

/// `repeat` is the place on the screen of any one repeat of the picture.
void CoverUnderStrip(Cover& cover, std::span<const float> solid_heights, const Rect& repeat, const Rect& strip) {
    constexpr float kSmoothingPixels = 2;
    const int width = static_cast<int>(solid_heights.size());
    const auto texel = [&](float x) { return FloorToInt((x - repeat.min.x) / repeat.Width() * width); };
    for (int column = 0; column < Cover::kColumns; ++column) {
        if (cover.LeftOf(column) < strip.min.x || cover.RightOf(column) > strip.max.x) continue;
        float solid = 1;
        // Looks one texel further on both sides, because smooth sampling mixes in neighbours.
        for (int x = texel(cover.LeftOf(column)) - 1; x <= texel(cover.RightOf(column)) + 1; ++x) {
            // The double remainder wraps negative places too: with a width of 256, -1 becomes 255.
            solid = std::min(solid, solid_heights[(x % width + width) % width]);
        }
        cover.Hide(column, strip.min.y, strip.At({0, solid}).y - kSmoothingPixels);
    }
}

}  // namespace

void MeshRenderer::CopyTo(Object& target) const { CopyBasicsTo(target.Add<MeshRenderer>(mesh)).material = material; }

void MeshRenderer::Draw(Painter& painter, const Affine& to_screen) const {
    painter.DrawMesh(mesh, material, to_screen, color);
}

void MeshRenderer::AddCover(Cover& cover, Painter& painter, const Affine& to_screen) const {
    // A mirrored mesh would also put the line's points in falling order of x, which the searches
    // cannot handle.
    if (color.a < 1 || !to_screen.IsUpright() || to_screen.x_axis.x <= 0 || to_screen.y_axis.y <= 0) return;
    CoverUnderLine(cover, solid_below, to_screen);

    if (!material.texture || !mesh.QuadUv()) return;
    const Rect uv{mesh.QuadUv()->min + material.offset, mesh.QuadUv()->max + material.offset};
    if (uv.IsEmpty() || uv.min.y != 0 || uv.max.y != 1) return;
    const Rect bounds = mesh.Bounds();
    const Vec2 size{bounds.Width() / uv.Width(), bounds.Height()};
    // Finds where u is 0. Bounds from 0 to 20 that show u from 0.25 to 2.25 give a repeat 10 wide,
    // starting at -2.5.
    const Vec2 corner = bounds.min - uv.min * size;
    CoverUnderStrip(cover, painter.RasterOf(material.texture, to_screen, size).solid_heights,
                    to_screen(Rect{corner, corner + size}), to_screen(bounds));
}

}  // namespace zentrail
