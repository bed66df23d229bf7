/*
 * Divides a picture into rectangles that are flat, opaque or in need of blending. Each cell of the
 * given grid is judged by its pixels, then merged with its neighbours along the row, and the
 * finished row is merged into the rows beneath it. Fully transparent cells are left out.
 */
#include "engine/graphics/patch.h"

#include <algorithm>
#include <optional>

namespace zentrail {
namespace {

/// Nothing for a block that is empty.
std::optional<Patch> Judge(const Picture& picture, int left, int bottom, int right, int top) {
    // The block must hold at least one pixel, as this one is read before the loops.
    const Pixel first = picture.At(left, bottom);
    bool uniform = true;
    bool opaque = true;
    for (int y = bottom; y < top && (uniform || opaque); ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = picture.At(x, y);
            uniform &= pixel == first;
            opaque &= pixel.a == 255;
        }
    }
    // Premultiplied transparent pixels are all zero in every channel, so an invisible block is
    // uniform as well.
    if (uniform && first.a == 0) return std::nullopt;
    if (uniform && opaque) return Patch{.kind = Patch::Kind::Flat, .color = first};
    return Patch{.kind = opaque ? Patch::Kind::Opaque : Patch::Kind::Blended};
}

/// Grows `patch` by `next` if they are alike and make a rectangle together.
bool Absorb(Patch& patch, const Patch& next) {
    // Exact comparison of floats works because touching cells compute their common edge from the
    // same integers.
    const Rect& a = patch.area;
    const Rect& b = next.area;
    const bool beside = a.max.x == b.min.x && a.min.y == b.min.y && a.max.y == b.max.y;
    const bool below = a.max.y == b.min.y && a.min.x == b.min.x && a.max.x == b.max.x;
    if (patch.kind != next.kind || patch.color != next.color || !(beside || below)) return false;
    // `next` lies to the right or above, so the lower left corner stays.
    patch.area.max = b.max;
    return true;
}

void Merge(std::vector<Patch>& patches, const Patch& next) {
    // The search starts with the newest patch and stops at the first that absorbs, so `next` is
    // taken in only once.
    if (std::none_of(patches.rbegin(), patches.rend(), [&](Patch& patch) { return Absorb(patch, next); })) {
        patches.push_back(next);
    }
}

}  // namespace

std::vector<Patch> FindPatches(const Picture& picture, std::span<const int> columns, std::span<const int> rows,
                               int margin) {
    const auto share = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / picture.Width(), static_cast<float>(y) / picture.Height()};
    };
    std::vector<Patch> patches;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::vector<Patch> strip;
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const int left = columns[column - 1], right = columns[column];
            const int bottom = rows[row - 1], top = rows[row];
            // Grid lines may coincide, as in columns 0, 0, 8; the cell between equal lines has no
            // pixels to judge.
            if (left >= right || bottom >= top) continue;
            std::optional<Patch> patch =
                Judge(picture, std::max(left - margin, 0), std::max(bottom - margin, 0),
                      std::min(right + margin, picture.Width()), std::min(top + margin, picture.Height()));
            if (!patch) continue;
            // The area leaves the margin out, so neighbouring patches touch without overlapping.
            patch->area = {share(left, bottom), share(right, top)};
            Merge(strip, *patch);
        }
        for (const Patch& patch : strip) Merge(patches, patch);
    }
    std::ranges::stable_sort(patches, {}, &Patch::kind);
    return patches;
}

}  // namespace zentrail
