#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace zentrail {

/// Gives an object's graphic the game's outline and drop shadow, at their full or at a lighter weight.
void AddOutlineAndShadow(Object& object, Color color, bool is_half_effect);

/// Outlines and shadows the image on its object.
class image_helper : public Component {
public:
    bool is_half_effect = false;
    Color color_outline;
    Color color_shadow;

    explicit image_helper(bool half_effect = false) : is_half_effect(half_effect) {}

private:
    void OnCreate() override;
};

}  // namespace zentrail
