#pragma once

#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

/// Turns its object clockwise by `rotation_step` degrees every `time_beat` seconds.
class rotation : public Component {
public:
    float time_beat = 0.1f;
    float rotation_step = 1;

private:
    void OnStart() override { beat_.Restart(); }

    void OnFrame() override {
        if (beat_.Strikes(time_beat)) object().Rotate(-rotation_step);
    }

    Beat beat_;
};

}  // namespace zentrail
