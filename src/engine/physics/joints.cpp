/*
 * Creates Box2D joints and keeps their settings up to date. Enabling hands the two native bodies
 * to the subclass, with the world's anchor as the second where no other is connected, then records
 * the owner and applies the settings. A wheel joint stores its motor and suspension itself, so
 * they can be set while it is off and take effect once it is on.
 */
#include "engine/physics/joints.h"

#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace zentrail {

void Joint::OnEnable() {
    World& world = World::Get();
    joint_ =
        Create(world.solver, object().Get<Rigidbody>().Native(), connected_ ? connected_->Native() : *world.anchor);
    // Rigidbody finds the joint through this owner when a mass changes, to apply its settings
    // again.
    SetOwner(joint_->GetUserData(), this);
    ApplySettings();
}

void Joint::OnDisable() {
    if (joint_ != nullptr) World::Get().solver.DestroyJoint(std::exchange(joint_, nullptr));
}

b2Joint* HingeJoint::Create(b2World& solver, b2Body& own, b2Body& connected) const {
    b2RevoluteJointDef hinge;
    hinge.Initialize(&own, &connected, own.GetWorldPoint(ToNative(anchor_)));
    return solver.CreateJoint(&hinge);
}

b2Joint* SpringJoint::Create(b2World& solver, b2Body& own, b2Body& connected) const {
    b2DistanceJointDef spring;
    spring.Initialize(&own, &connected, own.GetWorldCenter(), own.GetWorldCenter() + ToNative(reach_));
    // Initialize sets the rest length to the present distance and both limits to the same value,
    // which would make a rigid rod. Widening the limits leaves the spring to do the work.
    spring.minLength = 0;
    spring.maxLength = b2_maxFloat;
    b2LinearStiffness(spring.stiffness, spring.damping, frequency_, damping_ratio_, &own, &connected);
    return solver.CreateJoint(&spring);
}

void WheelJoint::SetMotor(JointMotor motor) {
    motor_ = motor;
    ApplySettings();
}

void WheelJoint::UseMotor(bool use) {
    uses_motor_ = use;
    ApplySettings();
}

void WheelJoint::SetSuspension(JointSuspension suspension) {
    suspension_ = suspension;
    ApplySettings();
}

b2Joint* WheelJoint::Create(b2World& solver, b2Body& own, b2Body& connected) const {
    b2WheelJointDef slider;
    const b2Vec2 axis = own.GetWorldVector(ToNative(Vec2::Right().Rotated(suspension_.angle)));
    // The slider's zero is where the wheel stands now, so a travel of 0.5 lets it move from -0.5
    // to 0.5 metres about that place.
    slider.Initialize(&own, &connected, connected.GetPosition(), axis);
    slider.enableLimit = true;
    return solver.CreateJoint(&slider);
}

void WheelJoint::ApplySettings() {
    if (joint_ == nullptr) return;
    auto& slider = static_cast<b2WheelJoint&>(*joint_);
    slider.EnableMotor(uses_motor_);
    slider.SetMotorSpeed(Radians(motor_.speed));
    slider.SetMaxMotorTorque(motor_.max_torque);
    slider.SetLimits(-suspension_.travel, suspension_.travel);

    float stiffness = 0;
    float damping = 0;
    // Stiffness depends on both masses. Bodies of 30 and 10 kg act as 30*10/40 = 7.5 kg, so 4
    // hertz needs about 7.5 * (2 * pi * 4)^2 = 4737 newtons per metre.
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.damping_ratio, slider.GetBodyA(),
                      slider.GetBodyB());
    slider.SetStiffness(stiffness);
    slider.SetDamping(damping);
}

}  // namespace zentrail
