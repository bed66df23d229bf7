#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace zentrail {

class Slider;

/// Shows a share, 0..1, as the size of the scroll bar on its object; an almost empty bar keeps a sliver.
class progress_bar : public Component {
public:
    float percent = 0;

private:
    void OnFrame() override;
};

/// Turns its object's image from green through orange to red as a slider falls from 100 to 0.
class progress_bar_color_helper : public Component {
public:
    Sprite bg_green, bg_orange, bg_red;
    Ref<Slider> fuel_slider;

private:
    void OnFrame() override;
};

}  // namespace zentrail
