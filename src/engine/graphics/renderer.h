#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/look.h"

namespace zentrail {

class Camera;
class Cover;
class Painter;

/// Base of what is drawn in the world: by rising sorting order, then from far to near, then the older first.
class Renderer : public Look {
public:
    int sorting_order = 0;

    /// Multiplies the art's own colours.
    Color color;

    /// The upright bounds in the world.
    Rect Bounds() const;

    /// Draws every enabled renderer that `camera` can see.
    static void DrawAll(Painter& painter, const Camera& camera);

protected:
    template <class T>
    T& CopyBasicsTo(T& copy) const {
        copy.sorting_order = sorting_order;
        copy.color = color;
        copy.SetEnabled(IsEnabled());
        return copy;
    }

private:
    /// Both are in the object's own space.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(Painter& painter, const Affine& to_screen) const = 0;

    /// Adds what this hides of the screen, where that is worth knowing.
    virtual void AddCover(Cover& /*cover*/, Painter& /*painter*/, const Affine& /*to_screen*/) const {}

    void OnEnable() final;
    void OnDisable() final;

    std::uint64_t serial_ = 0;
};

}  // namespace zentrail
