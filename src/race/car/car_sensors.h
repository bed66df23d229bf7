#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Counts what a wheel is touching.
class GroundCheck : public Component {
public:
    int collisions = 0;

    bool isColliding() const { return collisions > 0; }

private:
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;
};

/// On a trigger the shape of its parent, a wheel: lifts that wheel out when it has sunk into the ground.
class wheel_under_ground_detect : public Component {
public:
    /// Setting it turns the rescue off.
    bool is_fist_time_trigger = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// On the trigger over the driver's head: crashes the car when that meets the ground or a bridge.
class DeadTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Multiplies its body's mass, once, at the start.
class multi_auto_mass : public Component {
public:
    float rate = 2;

private:
    void OnStart() override;
};

/// Doubles its body's mass, once, at the start.
class double_auto_mass : public multi_auto_mass {};

}  // namespace zentrail
