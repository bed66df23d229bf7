#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace zentrail {

/// Gives an object another size. One that is anchored to an edge of its parent keeps its distance from that edge.
void Resize(Object& object, Vec2 size);

/// Lines up the active children in a row, a column or a grid, left to right and top to bottom. Each keeps its own
/// size, and a child that stretches across a row or column goes on doing so.
class Stack : public Component {
public:
    /// How many children share a line: 1 makes a column and `kRow` a row.
    static constexpr int kRow = 0;
    int columns = kRow;

    Vec2 spacing;
    Vec2 padding;

    /// Where the children gather in the room that is left over; (0, 1) is the top left corner.
    Vec2 alignment{0.5f, 0.5f};

    /// The object takes the size of its children, except along an axis on which it stretches.
    bool fits_children = true;

    /// The children of a row or column are resized to share its length equally.
    bool shares_length = false;

    /// Happens by itself before each drawing.
    void Arrange();

private:
    /// The size of each column and each line of cells.
    struct Cells {
        std::vector<float> widths;
        std::vector<float> heights;
    };

    void OnStart() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    void ShareLength(const std::vector<Object*>& items) const;
    Cells Measure(const std::vector<Object*>& items) const;
    void Fit(Vec2 block);
    void Place(const std::vector<Object*>& items, const Cells& cells, Vec2 block) const;
};

}  // namespace zentrail
