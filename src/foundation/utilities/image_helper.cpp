/*
 * Adds an outline and a drop shadow in one colour, when the component is created or on a direct
 * call; the half effect scales both offsets to 0.6.
 */
#include "foundation/utilities/image_helper.h"

#include "engine/ui/shadow.h"
#include "foundation/utilities/helper.h"

namespace zentrail {

void AddOutlineAndShadow(Object& object, Color color, bool is_half_effect) {
    const float weight = is_half_effect ? 0.6f : 1;
    object.Add<Outline>(color, Vec2{1, 1} * weight);
    object.Add<Shadow>(color, Vec2{1, -4} * weight);
}

void image_helper::OnCreate() {
    color_outline = color_shadow = helper::color_from_hex("#242522");
    AddOutlineAndShadow(object(), color_outline, is_half_effect);
}

}  // namespace zentrail
