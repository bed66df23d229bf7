#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/patch.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace zentrail {

/// A sprite at one size on the graphics card.
struct Raster {
    Texture texture;
    std::vector<Patch> patches;

    /// The share of the picture outside which nothing shows.
    Rect trimmed;

    /// For each column of pixels, the share of its height that is opaque from the bottom up.
    std::vector<float> solid_heights = {};

    /// The pixel columns and rows that bound its nine slices.
    std::array<int, 4> slice_columns;
    std::array<int, 4> slice_rows;

    std::int64_t last_frame = 0;
};

/// Rasterises sprites when they are first needed at a size, and drops idle ones when they pile up.
class RasterCache {
public:
    enum class Match {
        /// For what rests on whole pixels.
        Exact,
        /// Somewhat larger is as good, or better: for what moves, turns or zooms.
        Near,
    };

    /// Valid until the frame ends. While the cache is gathering, a raster that is not there yet is only reserved,
    /// with its size and slices but not its pixels, patches or solid heights.
    const Raster& Get(const Sprite& sprite, Vec2 pixels, Match match);

    /// For a pass that only finds what a frame will need, before that frame is drawn.
    void BeginGathering() { gathering_ = true; }

    /// Makes the rasters reserved while gathering, side by side on all the processor's cores.
    void EndGathering();

    /// How many rasters had to be made one at a time while the last frame was drawn.
    int MadeLastFrame() const { return made_last_frame_; }

    void EndFrame() {
        ++frame_;
        made_last_frame_ = std::exchange(made_this_frame_, 0);
    }

private:
    struct Reserved {
        Sprite sprite;
        std::list<Raster>* sizes;
        std::list<Raster>::iterator raster;
    };

    static Raster Reserve(const Sprite& sprite, Vec2 pixels);
    static Raster Make(const Sprite& sprite, Vec2 pixels);
    void MakeRoom(Vec2 pixels);

    /// Drops the raster that has been idle longest, if it was last drawn before `frame`.
    bool DropIdlest(std::int64_t frame);

    std::unordered_map<Sprite, std::list<Raster>, Sprite::Hash> rasters_;
    std::vector<Reserved> reserved_;
    std::int64_t frame_ = 0;
    double pixels_held_ = 0;
    bool gathering_ = false;
    int made_this_frame_ = 0;
    int made_last_frame_ = 0;
};

}  // namespace zentrail
