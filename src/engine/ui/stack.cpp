/*
 * Lays children out as a grid in which a row is one line and a column has one cell per line. Inner
 * stacks are arranged first, because their fitted sizes count in the outer one. Sharing the length
 * comes before measuring, and `Fit` before `Place`, which reads the object's size after it may
 * have changed.
 */
#include "engine/ui/stack.h"

#include <numeric>

#include "engine/ui/text.h"

namespace zentrail {
namespace {

using Axis = float Vec2::*;

bool Stretches(const Layout& layout, Axis axis) { return layout.anchor_min.*axis != layout.anchor_max.*axis; }

// Three cells of 100 with a spacing of 10 make 320. There must be at least one cell, since the
// unsigned `size() - 1` would wrap around; `Arrange` returns early when it has no items.
float Length(const std::vector<float>& cells, float spacing) {
    return std::accumulate(cells.begin(), cells.end(), 0.0f) + spacing * static_cast<float>(cells.size() - 1);
}

/// The room that an item takes around its position. A text without a width reaches as far as its letters do.
Rect Extent(const Object& item) {
    Vec2 size = item.layout.size;
    Vec2 pivot = item.layout.pivot;
    const Text* text = size.x == 0 && !Stretches(item.layout, &Vec2::x) ? item.Find<Text>() : nullptr;
    if (text != nullptr) {
        size.x = text->PreferredSize().x;
        // The remainders 0, 1 and 2 become pivots of 0, 0.5 and 1: the text reaches right from its
        // position, to both sides or left.
        pivot.x = static_cast<float>(static_cast<int>(text->style.align) % 3) / 2;
    }
    // Relative to the item's position: a width of 100 with a pivot of 0.5 reaches from -50 to 50.
    return {-size * pivot, size - size * pivot};
}

/// Sets an item's position, measured from its parent's bottom left corner, on each axis on which it does not stretch.
void Put(Object& item, Vec2 wanted) {
    Vec2 position = item.LocalPosition().xy();
    for (const Axis axis : {&Vec2::x, &Vec2::y}) {
        if (Stretches(item.layout, axis)) continue;
        item.layout.anchor_min.*axis = item.layout.anchor_max.*axis = 0;
        position.*axis = wanted.*axis;
    }
    item.SetLocalPosition(position);
}

}  // namespace

void Resize(Object& object, Vec2 size) {
    Layout& layout = object.layout;
    Vec2 position = object.LocalPosition().xy();
    for (const Axis axis : {&Vec2::x, &Vec2::y}) {
        const float anchor = layout.anchor_min.*axis;
        if (Stretches(layout, axis) || (anchor != 0 && anchor != 1)) continue;
        // Anchored to the right edge with a pivot of 0.5, an object that grows from 100 to 140
        // moves by 40 * (0.5 - 1) = -20, which leaves its right side in place. With an anchor
        // between the edges it grows around its pivot.
        position.*axis += (size.*axis - layout.size.*axis) * (layout.pivot.*axis - anchor);
    }
    layout.size = size;
    object.SetLocalPosition(position);
}

void Stack::Arrange() {
    std::vector<Object*> items;
    for (Object* child : object().Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        if (auto* inner = child->Find<Stack>()) inner->Arrange();
        items.push_back(child);
    }
    // Without children a fitting stack shrinks to its padding.
    if (items.empty()) return Fit({});
    if (shares_length) ShareLength(items);
    const Cells cells = Measure(items);
    const Vec2 block{Length(cells.widths, spacing.x), Length(cells.heights, spacing.y)};
    Fit(block);
    Place(items, cells, block);
}

void Stack::ShareLength(const std::vector<Object*>& items) const {
    const Axis axis = columns == kRow ? &Vec2::x : &Vec2::y;
    const auto count = static_cast<float>(items.size());
    // A row 330 wide with a padding of 5 and a spacing of 10 leaves three items 330 - 10 - 20 =
    // 300, so 100 each.
    const float room = object().Size().*axis - 2 * padding.*axis - spacing.*axis * (count - 1);
    for (Object* item : items) item->layout.size.*axis = room / count;
}

Stack::Cells Stack::Measure(const std::vector<Object*>& items) const {
    const std::size_t per_line = columns == kRow ? items.size() : columns;
    // The number of lines is rounded up: 7 items at 3 to a line need (7 + 2) / 3 = 3 lines.
    Cells cells{std::vector<float>(per_line), std::vector<float>((items.size() + per_line - 1) / per_line)};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = Extent(*items[i]).Size();
        cells.widths[i % per_line] = std::max(cells.widths[i % per_line], size.x);
        cells.heights[i / per_line] = std::max(cells.heights[i / per_line], size.y);
    }
    return cells;
}

void Stack::Fit(Vec2 block) {
    if (!fits_children) return;
    const Layout& layout = object().layout;
    const Vec2 size = block + padding * 2;
    Resize(object(), {Stretches(layout, &Vec2::x) ? layout.size.x : size.x,
                      Stretches(layout, &Vec2::y) ? layout.size.y : size.y});
}

void Stack::Place(const std::vector<Object*>& items, const Cells& cells, Vec2 block) const {
    // In a height of 400 with a padding of 10, a block of 300 leaves 80 over; an alignment of 0.5
    // puts its bottom at 50, and 1 puts it at 90.
    const Vec2 corner = padding + (object().Size() - padding * 2 - block) * alignment;
    Vec2 cursor{corner.x, corner.y + block.y};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t column = i % cells.widths.size();
        const Vec2 cell{cells.widths[column], cells.heights[i / cells.widths.size()]};
        const Rect extent = Extent(*items[i]);
        // The cursor is at the cell's top left corner while positions count upwards, hence the
        // step down by the cell's height. Subtracting `extent.min` turns the item's lower left
        // corner into the position of its pivot.
        Put(*items[i], cursor - Vec2{0, cell.y} + (cell - extent.Size()) * alignment - extent.min);
        cursor.x += cell.x + spacing.x;
        if (column + 1 == cells.widths.size()) cursor = {corner.x, cursor.y - cell.y - spacing.y};
    }
}

}  // namespace zentrail
