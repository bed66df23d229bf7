#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/look.h"

namespace zentrail {

/// A drop shadow behind its object's text or image. (1, -4) is the usual distance; on a text it grows with the size.
class Shadow : public Look {
public:
    Color color;
    Vec2 distance;

    explicit Shadow(Color effect_color = Color::Black(), Vec2 effect_distance = {1, -4})
        : color(effect_color), distance(effect_distance) {}

    /// The colour to draw with behind a graphic of that opacity.
    Color Faded(float graphic_alpha) const;

    void CopyTo(Object& target) const override;
};

/// A round outline, which counts as a kind of shadow. At the usual (1, 1) it is a tenth of a text's size thick.
class Outline : public Shadow {
public:
    explicit Outline(Color effect_color = Color::Black(), Vec2 effect_distance = {1, 1})
        : Shadow(effect_color, effect_distance) {}

    float Thickness() const { return std::max(std::abs(distance.x), std::abs(distance.y)); }

    void CopyTo(Object& target) const override;
};

/// The first enabled effect of each kind on an object, or null.
struct EdgeEffects {
    const Outline* outline = nullptr;
    const Shadow* shadow = nullptr;

    static EdgeEffects Of(const Object& object);
};

}  // namespace zentrail
