#pragma once

#include <optional>

#include "engine/physics/stepped_motion.h"

class b2Body;
class b2Joint;

namespace zentrail {

/// What a body is kept from doing.
enum class Constraint { None, FreezePositionX, FreezeAll };

/// Lets physics move its object, with the colliders on and below it as one piece. From then on move the body, not
/// the object.
class Rigidbody : public SteppedMotion {
public:
    Rigidbody() = default;
    explicit Rigidbody(float mass) : mass_(mass) {}
    ~Rigidbody() override;

    /// As of the last step; the object's own position lags behind by up to one step.
    Vec2 Position();
    void SetPosition(Vec2 position);
    float Rotation();

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees_per_second);

    /// Forces and torques act during the next step only.
    void AddForce(Vec2 force);
    void AddRelativeForce(Vec2 force);
    void AddTorque(float torque);

    /// Automatic, at one kilogram per square metre of solid collider, until it is set.
    float Mass() const;
    void SetMass(float mass);

    /// In the body's own frame; the middle of its colliders until it is set.
    void SetCenterOfMass(Vec2 center);

    /// The share of its speed or spin that the body loses in a second; below 0 counts as 0.
    void SetDrag(float drag);
    float AngularDrag() const { return angular_drag_; }
    void SetAngularDrag(float drag);

    Constraint Constraints() const { return constraint_; }
    void SetConstraints(Constraint constraint);

private:
    friend class Collider;
    friend class Joint;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Made on first use, because a joint may be enabled before the body at its other end.
    b2Body& Native();
    void ApplyMass();
    void FollowSolver();

    b2Body* body_ = nullptr;
    b2Joint* restraint_ = nullptr;
    std::optional<float> mass_;
    std::optional<Vec2> center_of_mass_;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    Constraint constraint_ = Constraint::None;
};

}  // namespace zentrail
