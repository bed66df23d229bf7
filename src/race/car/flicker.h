#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace zentrail {

/// Makes a flame's picture shoot out and waver.
class Flicker : public Component {
    void OnLateFrame() override {
        constexpr float kSecondsToFullSize = 0.08f;
        age_ += Time::Delta();
        const float size = Clamp01(age_ / kSecondsToFullSize);
        object().SetLocalScale(Vec2{1 + 0.18f * std::sin(age_ * 53), 1 + 0.1f * std::sin(age_ * 71)} * size);
    }

    float age_ = 0;
};

}  // namespace zentrail
