#pragma once

#include <array>

#include "engine/core/math.h"

namespace zentrail {

/// How high up the screen is hidden, column by column, by opaque things that are still to be drawn. In a side view
/// most of each layer of scenery lies behind the next one, and need not be filled in.
class Cover {
public:
    static constexpr int kColumns = 32;

    explicit Cover(float screen_width = 1) : column_width_(std::ceil(screen_width / kColumns)) {}

    float LeftOf(int column) const { return column * column_width_; }
    float RightOf(int column) const { return LeftOf(column + 1); }

    int ColumnAt(float x) const { return static_cast<int>(std::clamp(x / column_width_, 0.0f, kColumns - 1.0f)); }

    /// Hides a column from `bottom` to `top`, which counts only if it joins on to what is hidden below.
    void Hide(int column, float bottom, float top) {
        if (bottom <= heights_[column]) heights_[column] = std::max(heights_[column], std::floor(top));
    }

    /// Calls `visit(Rect)` for each piece of a rectangle of the screen that may show, from left to right.
    template <class Visit>
    void ForEachExposed(const Rect& rect, Visit visit) const {
        const auto bottom_in = [&](int column) { return std::clamp(heights_[column], rect.min.y, rect.max.y); };
        const int last = ColumnAt(rect.max.x);
        float left = rect.min.x;
        for (int column = ColumnAt(left); column <= last; ++column) {
            if (column < last && bottom_in(column + 1) == bottom_in(column)) continue;
            const Rect piece{{left, bottom_in(column)}, {column < last ? RightOf(column) : rect.max.x, rect.max.y}};
            if (!piece.IsEmpty()) visit(piece);
            left = piece.max.x;
        }
    }

private:
    float column_width_;
    std::array<float, kColumns> heights_{};
};

}  // namespace zentrail
