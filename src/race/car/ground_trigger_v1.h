#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zentrail {

class GroundCheck;

/// Times how long a car's two wheels have been on or off the ground, and claims the bonus for a long jump.
class ground_trigger_v1 : public Component {
public:
    /// Seconds after the start for which the car counts as standing on the ground.
    static constexpr float offTimeAtStart = 2.5f;

    /// The hang times that earn the first and the second bonus.
    static constexpr float minShowEffectTime = 1;
    static constexpr float minShowSpecialEffectTime = 2;
    static constexpr float minRewardTime = 0.5f;

    /// A wheel keeps its time on the ground over a hop no longer than this.
    static constexpr float ignoreFlyTime = 0.4f;

    static inline Ref<ground_trigger_v1> Instance;

    static std::string TestString();

    /// Both wheels were found.
    bool IsSetUp() const { return backWheel.contact && frontWheel.contact; }

    /// Both wheels are in the air, and for how many seconds.
    bool Flying() const { return backWheel.flying && frontWheel.flying; }
    float HangTime() const { return hangTime; }

    bool BackWheelFlying() const { return backWheel.flying; }
    bool FrontWheelFlying() const { return frontWheel.flying; }
    float BackWheelGroundTime() const { return backWheel.ground_time; }
    float FrontWheelGroundTime() const { return frontWheel.ground_time; }
    float BackWheelFlyTime() const { return backWheel.fly_time; }
    float FrontWheelFlyTime() const { return frontWheel.fly_time; }

private:
    struct Wheel {
        Ref<GroundCheck> contact;
        bool flying = false;
        float ground_time = 3;
        float fly_time = 0;

        void Advance(float seconds);
    };

    void OnCreate() override;
    void OnStart() override { Run(WaitOutStart()); }
    void OnFrame() override;

    Sequence WaitOutStart();
    void ClaimAirTimeBonus() const;

    Wheel backWheel;
    Wheel frontWheel;
    float hangTime = 0;
    bool offTimePassed = false;
};

}  // namespace zentrail
