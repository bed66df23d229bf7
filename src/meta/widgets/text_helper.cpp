#include "meta/widgets/text_helper.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/utilities/helper.h"
#include "foundation/utilities/image_helper.h"

namespace zentrail {

void text_helper::OnCreate() {
    color_text = helper::color_from_hex("#F2F3EE");
    color_outline = is_custome_outline_shadow ? color_custom_outline_shadow : helper::color_from_hex("#242522");
    color_shadow = color_outline;

    object().Get<Text>().color = is_custom ? color_text_custom : color_text;
    AddOutlineAndShadow(object(), color_outline, is_half_effect);
}

}  // namespace zentrail
