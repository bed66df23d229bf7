#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

/// The amount that floats up from the start of a burst and fades away.
class effect_coins_text : public Component {
public:
    float second_wait_fade_out = 0.5f;

    /// Pixels a frame.
    float speed = 1;

    /// An object of the world that the text stays above, if any.
    Ref<Object> anchor_sprite;
    int count_use = 0;

    void renew();

    std::string ToString() const { return "text(" + std::to_string(count_use) + ")"; }

private:
    void OnFrame() override;

    Sequence FadeAway();
};

}  // namespace zentrail
