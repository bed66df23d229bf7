/*
 * Rasterises a glyph when its key is first asked for, copies it into a texture page and returns
 * the stored entry from then on. One cursor fills the pages: along a row, then a new row, then a
 * new page. Entries point into the pages, so both are dropped together, once the frame that uses
 * them is over.
 */
#include "engine/graphics/glyph_atlas.h"

#include "engine/graphics/picture.h"
#include "engine/platform/screen.h"

namespace zentrail {
namespace {

constexpr int kPageSide = 768;

/// With a clear pixel all round, so that smooth sampling does not reach a neighbour.
Picture Framed(const GlyphShape& shape) {
    Picture picture(shape.width + 2, shape.height + 2);
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            const std::uint8_t value = shape.coverage[row * shape.width + column];
            // Turns the rows over: with a height of 10, row 0 lands at y 10 and row 9 at y 1,
            // which leaves y 0 and 11 clear.
            picture.At(column + 1, shape.height - row) = {value, value, value, value};
        }
    }
    return picture;
}

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Key& key) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    const GlyphShape shape = Font::Rasterize(key.weight, key.character, key.size, key.shift);
    return entries_[key] = shape.coverage.empty() ? Entry{} : Add(key.outline > 0 ? shape.Grown(key.outline) : shape);
}

void GlyphAtlas::EndFrame() {
    // A 1920 by 1080 screen allows 2 + 3 = 5 pages.
    const std::size_t most_pages = 2 + Screen::Width() * Screen::Height() / (kPageSide * kPageSide);
    if (pages_.size() <= most_pages) return;
    entries_.clear();
    // The cursor may stay stale, since MakeRoom zeroes it when it finds no pages.
    pages_.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphShape& shape) {
    const Picture picture = Framed(shape);
    const Vec2 size = Point(picture.Width(), picture.Height());
    MakeRoom(picture.Width(), picture.Height());
    pages_.back().Write(picture, row_x_, row_y_);

    // The quad ends in the middle of the clear frame, beyond which the page's content is unknown.
    const Vec2 inset{0.5f, 0.5f};
    const Vec2 in_page = Point(row_x_, kPageSide - row_y_ - picture.Height());
    const Vec2 from_pen = Point(shape.left - 1, shape.top - shape.height - 1);
    row_x_ += picture.Width();
    row_height_ = std::max(row_height_, picture.Height());
    // A deque does not move its elements when it grows at the end, so this pointer outlives later
    // pages.
    return {.page = &pages_.back(),
            .uv = {(in_page + inset) / kPageSide, (in_page + size - inset) / kPageSide},
            .rect = {from_pen + inset, from_pen + size - inset}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (row_x_ + width > kPageSide) {
        row_y_ += row_height_;
        row_x_ = row_height_ = 0;
    }
    if (pages_.empty() || row_y_ + height > kPageSide) {
        pages_.emplace_back(kPageSide, kPageSide);
        row_x_ = row_y_ = row_height_ = 0;
    }
}

}  // namespace zentrail
