#pragma once

#include <string>

#include "engine/core/math.h"

namespace zentrail {

/// One racer as the modes see it: the player's car or a replayed opponent.
class Player {
public:
    virtual std::string DisplayName() const = 0;

    /// Of the car's body; x grows along the track.
    virtual Vec3 Position() const = 0;
    virtual bool IsLocalPlayer() const = 0;
    virtual bool ReachedFinishLine() const = 0;

    /// The racer's race time in seconds.
    virtual float RecordingTime() const = 0;

    /// Puts up a name tag that follows the racer.
    virtual void ShowName(const std::string& name) = 0;

protected:
    ~Player() = default;
};

}  // namespace zentrail
