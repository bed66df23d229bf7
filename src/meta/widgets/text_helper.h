#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace zentrail {

/// Gives its object's text the house colour, outline and drop shadow when it is created.
class text_helper : public Component {
public:
    bool is_custom = false;
    Color color_text_custom;
    bool is_custome_outline_shadow = false;
    Color color_custom_outline_shadow = Color::Black();

    /// A thinner outline and a shorter shadow.
    bool is_half_effect = false;

    Color color_text;
    Color color_outline;
    Color color_shadow;

private:
    void OnCreate() override;
};

}  // namespace zentrail
