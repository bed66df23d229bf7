#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/look.h"

namespace zentrail {

class Painter;

/// Where the canvas puts a graphic.
struct Placement {
    /// The object's rectangle in its own space, and the way from there to the screen.
    Rect rect;
    Affine to_screen;

    /// The part of the screen that the clips above leave open.
    Rect clip;

    /// The product of the groups above.
    float alpha = 1;
    bool takes_pointer = true;

    /// Whether the screen point lies on the rectangle and is not clipped away.
    bool Contains(Vec2 point) const;

    /// Some of the rectangle is on the screen, and no group has faded it out.
    bool IsVisible() const;
};

/// Base of what a canvas draws into an object's rectangle. Parents are drawn first, then the children in their order.
class Graphic : public Look {
public:
    Color color;

    /// Pointers hit this rectangle, even when it is clear, instead of what lies behind it.
    bool takes_pointer = true;

    virtual void Draw(Painter& painter, const Placement& placement) const = 0;

protected:
    Graphic() { Mark(kGraphic); }

    template <class T>
    T& CopyBasicsTo(T& copy) const {
        copy.color = color;
        copy.takes_pointer = takes_pointer;
        copy.SetEnabled(IsEnabled());
        return copy;
    }
};

}  // namespace zentrail
