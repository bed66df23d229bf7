#pragma once

#include "engine/core/time.h"

namespace zentrail {

/// Paces something that acts at most once a frame, when more than a set span of game time has passed since it last did.
class Beat {
public:
    void Restart() { last_ = Time::Now(); }

    bool Strikes(float seconds) {
        if (Time::Now() - last_ <= seconds) return false;
        Restart();
        return true;
    }

private:
    double last_ = 0;
};

}  // namespace zentrail
