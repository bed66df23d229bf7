#pragma once

#include "engine/physics/rigidbody.h"

class b2World;

namespace zentrail {

/// Ties the body on its object to another, as the two stand when it is enabled. They do not collide with each other.
class Joint : public Component {
public:
    /// Null for a joint with the world.
    Rigidbody* ConnectedBody() const { return connected_.Get(); }

protected:
    explicit Joint(Rigidbody* connected) : connected_(connected) {}

    /// Null while the joint is off, and once either body is gone.
    b2Joint* joint_ = nullptr;

private:
    friend class Rigidbody;
    friend class World;

    virtual b2Joint* Create(b2World& solver, b2Body& own, b2Body& connected) const = 0;
    virtual void ApplySettings() {}

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connected_;
};

/// A pin about which two bodies turn freely.
class HingeJoint : public Joint {
public:
    /// `anchor` is the pin's place in this object's own frame; with no other body it is pinned to the world.
    explicit HingeJoint(Vec2 anchor, Rigidbody* connected = nullptr) : Joint(connected), anchor_(anchor) {}

private:
    b2Joint* Create(b2World& solver, b2Body& own, b2Body& connected) const override;

    Vec2 anchor_;
};

/// Hangs a body by its middle from a point of the world, on a spring that is slack as the body stands.
class SpringJoint : public Joint {
public:
    /// `reach` leads from the body to that point; `frequency` is in hertz.
    SpringJoint(Vec2 reach, float frequency, float damping_ratio)
        : Joint(nullptr), reach_(reach), frequency_(frequency), damping_ratio_(damping_ratio) {}

private:
    b2Joint* Create(b2World& solver, b2Body& own, b2Body& connected) const override;

    Vec2 reach_;
    float frequency_;
    float damping_ratio_;
};

/// What a motor aims for, in degrees a second; a negative speed turns clockwise and so rolls a wheel to the right.
struct JointMotor {
    float speed = 0;
    float max_torque = 0;
};

/// The spring of a wheel, which slides along a line at `angle` degrees in the chassis's frame.
struct JointSuspension {
    /// In hertz; 3 is soft and 10 hard.
    float frequency = 4;
    float damping_ratio = 0.7f;
    float angle = 90;

    /// Metres that the wheel can move either way.
    float travel = 0.5f;
};

/// On a chassis: holds a wheel on a sprung slider and can drive it.
class WheelJoint : public Joint {
public:
    explicit WheelJoint(Rigidbody& wheel) : Joint(&wheel) {}

    const JointMotor& Motor() const { return motor_; }
    void SetMotor(JointMotor motor);

    bool UsesMotor() const { return uses_motor_; }
    void UseMotor(bool use);

    /// A new angle counts from the next time that the joint is enabled.
    const JointSuspension& Suspension() const { return suspension_; }
    void SetSuspension(JointSuspension suspension);

private:
    b2Joint* Create(b2World& solver, b2Body& own, b2Body& connected) const override;
    void ApplySettings() override;

    JointMotor motor_;
    JointSuspension suspension_;
    bool uses_motor_ = false;
};

}  // namespace zentrail
