#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Destroys its object after `seconds_wait` of game time.
class destroy_after_seconds : public Component {
public:
    float seconds_wait = 1;

    explicit destroy_after_seconds(float seconds = 1) : seconds_wait(seconds) {}

private:
    void OnStart() override { Run(DestroyLater()); }

    Sequence DestroyLater() {
        co_await Seconds(seconds_wait);
        object().Destroy();
    }
};

/// Destroys its object instead of letting it lie hidden.
class destroy_when_inactive : public Component {
    void OnDisable() override { object().Destroy(); }
};

/// Lets its object outlive scene loads.
class dont_destroy : public Component {
    void OnStart() override { object().KeepAcrossScenes(); }
};

}  // namespace zentrail
