#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zentrail {

/// A place in the world and a rotation in degrees.
struct Pose {
    Vec2 position;
    float rotation = 0;

    bool operator==(const Pose&) const = default;
};

/// Moves its object once per physics step and shows it gliding in between, so that slow motion stays smooth.
class SteppedMotion : public Component {
public:
    /// Sets where the present physics step ends.
    void MoveTo(Pose pose);

    /// Puts the object somewhere at once, without gliding there.
    void JumpTo(Pose pose);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void BeginStep();
    void Interpolate(float share);
    void Show(Pose pose);

    Pose from_;
    Pose to_;
    Pose shown_;
};

}  // namespace zentrail
