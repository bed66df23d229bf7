#pragma once

#include <span>

#include "engine/graphics/batch.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/raster_cache.h"

namespace zentrail {

class Mesh;
struct Material;
struct MeshVertex;
struct TextEdge;
struct TextLayout;

/// Draws one frame, leaving out what lies beyond the clip. Each call takes a shape in a space of the caller's own and
/// the mapping from there to the screen.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    enum class Pass {
        Draw,
        /// Draws nothing, and only finds the rasters that the frame will need, so that they can be made side by side
        /// before it is drawn.
        Gather,
    };

    void BeginFrame(Vec2 size, Color background, Pass pass = Pass::Draw);
    void EndFrame();

    /// How many rasters the last frame drawn had to make one at a time.
    int RastersMadeLastFrame() const { return rasters_.MadeLastFrame(); }

    void SetClip(const Rect& screen_rect) { batch_.SetClip(screen_rect); }

    /// Upright sprites leave out what lies under the cover.
    void SetCover(const Cover& cover) { cover_ = cover; }

    /// The pixels to a unit of what is neither growing nor shrinking; 0 where there is no such thing.
    /// Upright shapes at that scale are put on whole pixels, and those near it share their rasters.
    void SetRestingScale(float scale) { resting_scale_ = scale; }

    /// The upright bounds of the clip in the caller's space.
    Rect Visible(const Affine& to_screen) const { return to_screen.Inverse()(batch_.ClipRect()); }

    void Fill(const Affine& to_screen, const Rect& rect, Color color);

    /// Stretches the part `uv` of the sprite over `rect`; beyond 0..1 the sprite repeats.
    void DrawSprite(const Sprite& sprite, const Affine& to_screen, const Rect& rect, Color tint = {},
                    const Rect& uv = kWhole);

    /// `scale` is the caller's units to one of the sprite's.
    void DrawSliced(const Sprite& sprite, float scale, const Affine& to_screen, const Rect& rect, Color tint);

    /// For many copies of one sprite at changing sizes: the raster is chosen once, for the largest.
    const Raster& RasterOf(const Sprite& sprite, const Affine& to_screen, Vec2 size);
    void DrawRaster(const Raster& raster, const Affine& to_screen, const Rect& rect, Color tint,
                    const Rect& uv = kWhole);

    void DrawMesh(const Mesh& mesh, const Material& material, const Affine& to_screen, Color tint = {});
    void DrawText(const TextLayout& layout, const Affine& to_screen, Color color, const TextEdge& edge);

private:
    /// One layer of a text: its shadow, its outline or its letters.
    struct GlyphPass {
        Color color;
        float outline = 0;
        Vec2 offset = {};
        bool obeys_markup = false;
    };

    bool CanSee(const Affine& to_screen, const Rect& rect) const;
    bool IsResting(const Affine& to_screen) const;

    /// The pixels to a unit at which to rasterise for a shape that is drawn at `scale`.
    float RasterScale(float scale) const;

    /// Moves the edges of a resting shape to whole pixels.
    Rect Snapped(const Affine& to_screen, const Rect& rect) const;

    void DrawTexturedTriangle(std::span<const MeshVertex, 3> corners, Vec2 offset, const Affine& to_screen, Color tint);
    void DrawGlyphs(const TextLayout& layout, const Affine& to_screen, const GlyphPass& pass);

    Batch batch_;
    RasterCache rasters_;
    GlyphAtlas glyphs_;
    Cover cover_;
    float resting_scale_ = 0;
    Pass pass_ = Pass::Draw;
};

}  // namespace zentrail
