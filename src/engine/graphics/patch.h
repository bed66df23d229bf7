#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"

namespace zentrail {

/// A rectangle of a picture that can be drawn in one way. Filling pixels is what a frame costs without a graphics
/// card, and most of a flat drawing needs neither its texture nor blending.
struct Patch {
    enum class Kind { Flat, Opaque, Blended };

    /// In shares of the picture.
    Rect area;
    Kind kind = Kind::Blended;

    /// The one opaque colour of a flat patch.
    Pixel color = {};
};

/// Covers all that shows of a premultiplied picture, sorted by kind. The patches' edges lie on the given pixel
/// columns and rows, and each is judged together with `margin` pixels around it, into which smooth sampling reaches.
std::vector<Patch> FindPatches(const Picture& picture, std::span<const int> columns, std::span<const int> rows,
                               int margin);

}  // namespace zentrail
