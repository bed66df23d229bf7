#include "engine/graphics/raster_cache.h"

#include <optional>

#include "engine/core/parallel.h"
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

/// Rather than hold more pixels than this many screens, the cache drops what has been idle longest.
constexpr float kScreensKept = 5;

/// Only a change of scenery brings a raster of this share of the screen.
constexpr float kSceneryShare = 0.25f;

float Area(Vec2 size) { return size.x * size.y; }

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
Vec2 WithReserve(Vec2 size) { return WholePixels(size * (Area(size) < 400 * 400 ? 1.4f : 1)); }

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

/// Draws the sprite at the raster's size and finds its patches and solid heights. Touches nothing but the raster, so
/// that several can be painted at once.
Picture Paint(Raster& raster, const Sprite& sprite) {
    Picture picture = sprite.Rasterize(raster.texture.Width(), raster.texture.Height());
    picture.PremultiplyAlpha();
    raster.patches = sprite.IsSliced() ? FindPatches(picture, raster.slice_columns, raster.slice_rows, 0)
                                       : FindPatches(picture, Grid(picture.Width()), Grid(picture.Height()), 1);
    raster.trimmed = BoundsOf(raster.patches);
    raster.solid_heights = SolidHeights(picture);
    return picture;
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
    if (found == sizes.end()) {
        const Vec2 size = exact ? wanted : WithReserve(wanted);
        MakeRoom(size);
        found = sizes.insert(found, gathering_ ? Reserve(sprite, size) : Make(sprite, size));
        pixels_held_ += Area(SizeOf(*found));
        if (gathering_) {
            reserved_.push_back({sprite, &sizes, found});
        } else {
            ++made_this_frame_;
        }
    }
    found->last_frame = frame_;
    return *found;
}

void RasterCache::MakeRoom(Vec2 pixels) {
    const float screen = Area(Screen::Size());
    // What the last frame showed is about to be drawn again, unless the scenery is changing.
    const std::int64_t spared_from = Area(pixels) < kSceneryShare * screen ? frame_ - 1 : frame_;
    while (pixels_held_ + Area(pixels) > kScreensKept * screen) {
        if (!DropIdlest(spared_from)) return;
    }
}

bool RasterCache::DropIdlest(std::int64_t frame) {
    // Of two that are equally idle the larger goes.
    const auto claim = [](const Raster& raster) { return std::pair(raster.last_frame, -Area(SizeOf(raster))); };
    std::list<Raster>* owner = nullptr;
    std::list<Raster>::iterator idlest;
    for (auto& [sprite, sizes] : rasters_) {
        const auto least = std::ranges::min_element(sizes, {}, claim);
        if (least == sizes.end() || (owner != nullptr && claim(*idlest) <= claim(*least))) continue;
        owner = &sizes;
        idlest = least;
    }
    if (owner == nullptr || idlest->last_frame >= frame) return false;
    pixels_held_ -= Area(SizeOf(*idlest));
    owner->erase(idlest);
    return true;
}

Raster RasterCache::Reserve(const Sprite& sprite, Vec2 pixels) {
    // A picture that is not drawn from shapes has one size only.
    const Vec2 size = sprite.IsScalable() ? pixels : sprite.Size();
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    const Borders& borders = sprite.SliceBorders();
    return {.texture = Texture(width, height),
            .solid_heights = {0},
            .slice_columns = SliceLines(width, sprite.Size().x, borders.left, borders.right),
            .slice_rows = SliceLines(height, sprite.Size().y, borders.bottom, borders.top)};
}

Raster RasterCache::Make(const Sprite& sprite, Vec2 pixels) {
    Raster raster = Reserve(sprite, pixels);
    raster.texture.Write(Paint(raster, sprite));
    return raster;
}

void RasterCache::EndGathering() {
    gathering_ = false;
    Picture::PrepareForThreads();
    const std::vector<Reserved> reserved = std::exchange(reserved_, {});
    std::vector<std::optional<Picture>> pictures(reserved.size());
    const auto paint = [&](std::size_t index) {
        try {
            pictures[index] = Paint(*reserved[index].raster, reserved[index].sprite);
        } catch (const std::exception&) {
            // Left to be made again where it is drawn, which reports what is wrong with it.
        }
    };
    for (std::size_t first = 0; first < reserved.size();) {
        // A screenful of pixels at a time keeps the pictures in waiting small.
        std::size_t end = first;
        for (float pixels = 0; end < reserved.size() && (end == first || pixels < Area(Screen::Size())); ++end) {
            pixels += Area(SizeOf(*reserved[end].raster));
        }
        ForEachInParallel(end - first, [&](std::size_t offset) { paint(first + offset); });
        for (std::size_t index = first; index < end; ++index) {
            const Reserved& entry = reserved[index];
            if (pictures[index]) {
                entry.raster->texture.Write(*pictures[index]);
                pictures[index].reset();
            } else {
                pixels_held_ -= Area(SizeOf(*entry.raster));
                entry.sizes->erase(entry.raster);
            }
        }
        first = end;
    }
}

}  // namespace zentrail
