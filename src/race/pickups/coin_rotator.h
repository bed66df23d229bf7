#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Turns a flat object about its upright axis in steps, and rests for a second after every sixth.
class coin_rotator : public Component {
public:
    /// Degrees a step, and seconds from one step to the next.
    float angle_rotate = 60;
    float time_beat = 0.3f;

    int count = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    double time_ = 0;
};

}  // namespace zentrail
