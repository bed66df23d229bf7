/*
 * Turns shapes into textured or plain quads for the batch. A sprite is first tested against the
 * clip, then gets a raster that suits its size on the screen, is moved to whole pixels if it
 * rests, and goes through DrawRaster, which splits it into patches and leaves out covered parts.
 * The resting scale steers both the choice of raster and the snapping, so it has to be set after
 * BeginFrame, which clears it, and before the shapes it applies to.
 */
#include "engine/graphics/painter.h"

namespace zentrail {
namespace {

/// Below this many pixels a sprite is drawn faster whole than patch by patch.
constexpr float kPixelsWorthPatches = 10'000;

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }
Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }
Vec2 Divided(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

/// Where the part `piece` of `from` lands when `from` is stretched over `to`.
Rect Remapped(const Rect& piece, const Rect& from, const Rect& to) {
    // With `from` 0..1 and `to` 100..300, the piece 0.25..0.5 lands on 150..200.
    return {to.At(Divided(piece.min - from.min, from.Size())), to.At(Divided(piece.max - from.min, from.Size()))};
}

}  // namespace

void Painter::BeginFrame(Vec2 size, Color background, Pass pass) {
    resting_scale_ = 0;
    pass_ = pass;
    batch_.Begin(size, background, pass == Pass::Gather);
    if (pass == Pass::Gather) rasters_.BeginGathering();
}

void Painter::EndFrame() {
    // Comes before the caches end their frame, because the batch is given pointers to textures and
    // the glyph atlas may drop its pages there.
    batch_.Flush();
    // A gathering pass leaves the glyph pages alone, so they last into the drawing pass.
    if (pass_ == Pass::Gather) return rasters_.EndGathering();
    rasters_.EndFrame();
    glyphs_.EndFrame();
}

void Painter::Fill(const Affine& to_screen, const Rect& rect, Color color) {
    if (color.a <= 0 || !CanSee(to_screen, rect)) return;
    batch_.Use(nullptr, color.a >= 1 ? Area(to_screen(rect)) : 0);
    batch_.AddQuad(to_screen, Snapped(to_screen, rect), Premultiplied(color));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& to_screen, const Rect& rect, Color tint, const Rect& uv) {
    if (!sprite || tint.a <= 0 || uv.IsEmpty() || !CanSee(to_screen, rect)) return;
    // The raster is sized for one whole repeat: a rectangle 200 wide that shows u from 0 to 2 asks
    // for a sprite 100 wide.
    const Raster& raster = RasterOf(sprite, to_screen, Divided(rect.Size(), uv.Size()));

    // Rounding each edge by itself lets the size depend on the position: a width of 10.2 pixels
    // gives 10 when it starts at 0, but 11 when it starts at 0.4.
    Rect place = Snapped(to_screen, rect);
    // A whole picture keeps the size of its raster wherever it lies.
    if (uv == kWhole && IsResting(to_screen))
        place.max = place.min + Rounded(rect.Size() * resting_scale_) / resting_scale_;

    // Maps the clip back into texture space, so that only repeats on the screen are walked,
    // however long the strip.
    const Rect seen = Remapped(Visible(to_screen), place, uv).Intersection(uv);
    for (float v = std::floor(seen.min.y); v < seen.max.y; ++v) {
        for (float u = std::floor(seen.min.x); u < seen.max.x; ++u) {
            const Vec2 tile{u, v};
            // For u from 0.5 to 1.5, tile 0 gets 0.5..1 and tile 1 gets 1..1.5, which becomes
            // 0..0.5 once the tile is taken off.
            const Rect piece = uv.Intersection({tile, tile + kWhole.max});
            DrawRaster(raster, to_screen, Remapped(piece, uv, place), tint, {piece.min - tile, piece.max - tile});
        }
    }
}

void Painter::DrawSliced(const Sprite& sprite, float scale, const Affine& to_screen, const Rect& rect, Color tint) {
    if (tint.a <= 0 || !CanSee(to_screen, rect)) return;
    // In a rectangle too small for the borders they all shrink alike, so that round corners stay round.
    const Borders& borders = sprite.SliceBorders();
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75. Borders that add up
    // to 0 divide to infinity and set no limit.
    scale = std::min(
        {scale, rect.Width() / (borders.left + borders.right), rect.Height() / (borders.bottom + borders.top)});
    const Raster& raster = RasterOf(sprite, to_screen, sprite.Size() * scale);
    const Vec2 texels{static_cast<float>(raster.texture.Width()), static_cast<float>(raster.texture.Height())};
    const Vec2 size =
        IsResting(to_screen) ? Rounded(sprite.Size() * scale * resting_scale_) / resting_scale_ : sprite.Size() * scale;
    const Rect place = Snapped(to_screen, rect);

    std::array<Vec2, 4> uv;
    for (int i = 0; i < 4; ++i) {
        uv[i] =
            Divided({static_cast<float>(raster.slice_columns[i]), static_cast<float>(raster.slice_rows[i])}, texels);
    }
    const Vec2 inner_min = place.Clamp(place.min + uv[1] * size);
    // Clamped so as not to pass inner_min. When the borders use up all the room the middle slices
    // become empty, and DrawRaster skips them.
    const Vec2 inner_max = Rect{inner_min, place.max}.Clamp(place.max - (uv[3] - uv[2]) * size);
    const std::array<Vec2, 4> at{place.min, inner_min, inner_max, place.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawRaster(raster, to_screen, slice(at), tint, slice(uv));
        }
    }
}

const Raster& Painter::RasterOf(const Sprite& sprite, const Affine& to_screen, Vec2 size) {
    const Vec2 scale{RasterScale(to_screen.x_axis.Length()), RasterScale(to_screen.y_axis.Length())};
    const bool exact = resting_scale_ > 0 && to_screen.IsUpright();
    return rasters_.Get(sprite, size * scale, exact ? RasterCache::Match::Exact : RasterCache::Match::Near);
}

void Painter::DrawRaster(const Raster& raster, const Affine& to_screen, const Rect& rect, Color tint, const Rect& uv) {
    const auto draw = [&](const Patch& patch) {
        const Rect piece = patch.area.Intersection(uv);
        const Rect place = Remapped(piece, uv, rect);
        // The empty piece is tested first, since `place` means nothing when `uv` has no width or
        // height to divide by.
        if (piece.IsEmpty() || !CanSee(to_screen, place)) return;
        const bool flat = patch.kind == Patch::Kind::Flat;
        const Color color = flat ? tint * Color::Bytes(patch.color.r, patch.color.g, patch.color.b) : tint;
        const bool opaque = patch.kind != Patch::Kind::Blended && tint.a >= 1;
        const auto add = [&](const Affine& mapping, const Rect& part, const Rect& part_uv) {
            batch_.Use(flat ? nullptr : &raster.texture, opaque ? Area(to_screen(rect)) : 0);
            batch_.AddQuad(mapping, part, Premultiplied(color), part_uv);
        };
        // Cover is kept in upright screen rectangles, so a turned or mirrored piece is drawn
        // whole.
        if (!to_screen.IsUpright() || to_screen.x_axis.x < 0 || to_screen.y_axis.y < 0)
            return add(to_screen, place, piece);
        const Rect shown = to_screen(place);
        // The exposed parts are already in screen pixels and need no mapping; each gets its own
        // share of the texture piece.
        cover_.ForEachExposed(shown, [&](const Rect& part) { add({}, part, Remapped(part, shown, piece)); });
    };
    // Turned patches would not meet exactly.
    if (to_screen.IsUpright() && Area(to_screen(rect)) >= kPixelsWorthPatches) {
        std::ranges::for_each(raster.patches, draw);
    } else {
        draw({.area = raster.trimmed});
    }
}

bool Painter::CanSee(const Affine& to_screen, const Rect& rect) const {
    const Rect bounds = to_screen(rect);
    return !rect.IsEmpty() && !bounds.IsEmpty() && bounds.Overlaps(batch_.ClipRect());
}

bool Painter::IsResting(const Affine& to_screen) const {
    // At a resting scale of 0 the strict comparison fails, so nothing rests and Snapped returns
    // its input.
    const auto rests = [&](float scale) { return std::abs(scale - resting_scale_) < resting_scale_ * 1e-4f; };
    return to_screen.IsUpright() && rests(to_screen.x_axis.x) && rests(to_screen.y_axis.y);
}

float Painter::RasterScale(float scale) const {
    if (resting_scale_ <= 0) return scale;
    // Steps of an octave around the resting size: a pop-in needs two rasters besides the one that it ends with.
    const float share = std::max(scale / resting_scale_, 0.25f);
    // Shares from 0.575 to 1.15 use the resting raster itself, while 1.2 goes up to 2 and 0.5 to a
    // half. Nothing is enlarged by more than 15 percent, and the floor of 0.25 keeps a scale of 0
    // out of the logarithm.
    return resting_scale_ * std::exp2(std::ceil(std::log2(share / 1.15f)));
}

Rect Painter::Snapped(const Affine& to_screen, const Rect& rect) const {
    if (!IsResting(to_screen)) return rect;
    // Rounds on the screen and maps back, because callers still apply to_screen to the result.
    const Affine back = to_screen.Inverse();
    return {back(Rounded(to_screen(rect.min))), back(Rounded(to_screen(rect.max)))};
}

}  // namespace zentrail
