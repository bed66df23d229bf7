#include "engine/graphics/raster_cache.h"

#include "engine/platform/screen.h"

namespace zentrail {
namespace {

constexpr float kLongestSide = 4096;
constexpr int kPatchSide = 12;

/// A sprite with this many sizes is being resized smoothly, and is not worth matching exactly again.
constexpr std::size_t kMostExactSizes = 12;

/// Smooth sampling neither blurs nor shimmers between these many texels to a pixel.
constexpr float kLeastDensity = 0.95f;
constexpr float kMostDensity = 1.8f;

/// Once the rasters hold more pixels than this many screens, those that have been idle longest go.
constexpr float kScreensKept = 6;

Vec2 WholePixels(Vec2 size) {
    return {std::clamp(std::round(size.x), 1.0f, kLongestSide), std::clamp(std::round(size.y), 1.0f, kLongestSide)};
}

Vec2 SizeOf(const Raster& raster) {
    return {static_cast<float>(raster.texture.Width()), static_cast<float>(raster.texture.Height())};
}

bool IsNear(Vec2 size, Vec2 wanted) {
    const auto near = [](float have, float want) {
        return have >= want * kLeastDensity && have <= want * kMostDensity + 2;
    };
    return near(size.x, wanted.x) && near(size.y, wanted.y);
}

/// Small things turn and bob, and stay sharper with texels to spare; on large ones that only costs memory.
Vec2 WithReserve(Vec2 size) { return WholePixels(size * (size.x * size.y < 400 * 400 ? 1.4f : 1.05f)); }

std::vector<int> Grid(int length) {
    const int step = std::max(kPatchSide, length / 160);
    std::vector<int> lines;
    for (int at = 0; at < length; at += step) lines.push_back(at);
    lines.push_back(length);
    return lines;
}

std::array<int, 4> SliceLines(int pixels, float units, float first_border, float second_border) {
    const int first = std::clamp(RoundToInt(first_border / units * pixels), 0, pixels - 1);
    const int second = std::clamp(pixels - RoundToInt(second_border / units * pixels), first + 1, pixels);
    return {0, first, second, pixels};
}

Rect BoundsOf(const std::vector<Patch>& patches) {
    Rect bounds = patches.empty() ? Rect{} : patches.front().area;
    for (const Patch& patch : patches) bounds = bounds.Including(patch.area.min).Including(patch.area.max);
    return bounds;
}

std::vector<float> SolidHeights(const Picture& picture) {
    std::vector<float> heights(picture.Width());
    for (int x = 0; x < picture.Width(); ++x) {
        int y = 0;
        while (y < picture.Height() && picture.At(x, y).a == 255) ++y;
        heights[x] = static_cast<float>(y) / picture.Height();
    }
    return heights;
}

}  // namespace

const Raster& RasterCache::Get(const Sprite& sprite, Vec2 pixels, Match match) {
    std::list<Raster>& sizes = rasters_[sprite];
    const Vec2 wanted = WholePixels(pixels);
    const bool exact = match == Match::Exact && sizes.size() < kMostExactSizes;

    auto found = std::ranges::find(sizes, wanted, SizeOf);
    if (!sprite.IsScalable()) found = sizes.begin();
    if (found == sizes.end() && !exact) {
        found = std::ranges::find_if(
            sizes, [&](Vec2 size) { return IsNear(size, wanted); }, SizeOf);
    }
    if (found == sizes.end()) found = sizes.insert(found, Make(sprite, exact ? wanted : WithReserve(wanted)));
    found->last_frame = frame_;
    return *found;
}

void RasterCache::EndFrame() {
    float pixels = 0;
    std::int64_t oldest = frame_;
    for (const auto& [sprite, sizes] : rasters_) {
        for (const Raster& raster : sizes) {
            pixels += SizeOf(raster).x * SizeOf(raster).y;
            oldest = std::min(oldest, raster.last_frame);
        }
    }
    if (oldest < frame_ && pixels > kScreensKept * Screen::Size().x * Screen::Size().y) Drop(oldest);
    ++frame_;
}

void RasterCache::Drop(std::int64_t last_frame) {
    for (auto& [sprite, sizes] : rasters_)
        sizes.remove_if([&](const Raster& raster) { return raster.last_frame == last_frame; });
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
}

Raster RasterCache::Make(const Sprite& sprite, Vec2 pixels) const {
    Picture picture = sprite.Rasterize(RoundToInt(pixels.x), RoundToInt(pixels.y));
    picture.PremultiplyAlpha();
    const int width = picture.Width();
    const int height = picture.Height();
    const Borders& borders = sprite.SliceBorders();

    Raster raster{.texture = Texture(renderer_, width, height),
                  .slice_columns = SliceLines(width, sprite.Size().x, borders.left, borders.right),
                  .slice_rows = SliceLines(height, sprite.Size().y, borders.bottom, borders.top)};
    raster.texture.Write(picture);
    raster.patches = sprite.IsSliced() ? FindPatches(picture, raster.slice_columns, raster.slice_rows, 0)
                                       : FindPatches(picture, Grid(width), Grid(height), 1);
    raster.trimmed = BoundsOf(raster.patches);
    raster.solid_heights = SolidHeights(picture);
    return raster;
}

}  // namespace zentrail
