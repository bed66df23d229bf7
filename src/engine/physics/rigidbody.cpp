/*
 * Wraps a dynamic Box2D body that is created on first need and kept until destruction; enabling
 * and disabling only switch it on and off. Mass, drag and constraints are also stored in fields,
 * so they can be set before the body exists and are applied later. Enabling copies the object's
 * place to the body, and after a solver step the place goes the other way.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/joints.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

/// Ties a body to the world so that it can only move as `constraint` allows; unlike a change of type, this keeps
/// its contacts.
b2Joint* Restrain(b2Body& body, Constraint constraint) {
    World& world = World::Get();
    if (constraint == Constraint::FreezePositionX) {
        // With no spring or limit set, the wheel joint acts as a vertical rail through the body's
        // present centre, on which it can slide and turn freely. A velocity of (3, -2) becomes (0,
        // -2), so the joint has no sideways speed to absorb.
        b2WheelJointDef rail;
        rail.Initialize(world.anchor, &body, body.GetWorldCenter(), {0, 1});
        body.SetLinearVelocity({0, body.GetLinearVelocity().y});
        return world.solver.CreateJoint(&rail);
    }
    // Reached for every constraint but FreezePositionX, as SetConstraints filters out None: the
    // body is held fast where it stands.
    b2WeldJointDef weld;
    weld.Initialize(world.anchor, &body, body.GetWorldCenter());
    body.SetLinearVelocity({0, 0});
    body.SetAngularVelocity(0);
    return world.solver.CreateJoint(&weld);
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (body_ != nullptr) World::Get().solver.DestroyBody(body_);
}

Vec2 Rigidbody::Position() { return FromNative(Native().GetPosition()); }
float Rigidbody::Rotation() { return WrapAngle(Degrees(Native().GetAngle())); }

void Rigidbody::SetPosition(Vec2 position) {
    Native().SetTransform(ToNative(position), Native().GetAngle());
    // SetTransform does not wake a body, so one moved into mid-air while asleep would hang there.
    Native().SetAwake(true);
    JumpTo({position, Rotation()});
}

Vec2 Rigidbody::Velocity() const { return body_ != nullptr ? FromNative(body_->GetLinearVelocity()) : Vec2{}; }
void Rigidbody::SetVelocity(Vec2 velocity) { Native().SetLinearVelocity(ToNative(velocity)); }

float Rigidbody::AngularVelocity() const { return body_ != nullptr ? Degrees(body_->GetAngularVelocity()) : 0; }
void Rigidbody::SetAngularVelocity(float degrees_per_second) {
    Native().SetAngularVelocity(Radians(degrees_per_second));
}

// A zero force does not wake the body, so calling this in every step with nothing to apply lets it
// fall asleep.
void Rigidbody::AddForce(Vec2 force) { Native().ApplyForceToCenter(ToNative(force), force != Vec2{}); }
void Rigidbody::AddRelativeForce(Vec2 force) { AddForce(FromNative(Native().GetWorldVector(ToNative(force)))); }
void Rigidbody::AddTorque(float torque) { Native().ApplyTorque(torque, torque != 0); }

float Rigidbody::Mass() const { return body_ != nullptr ? body_->GetMass() : mass_.value_or(1); }

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    ApplyMass();
}

void Rigidbody::SetCenterOfMass(Vec2 center) {
    center_of_mass_ = center;
    ApplyMass();
}

void Rigidbody::SetDrag(float drag) {
    // Negative damping would speed the body up, so it is cut off at 0.
    drag_ = std::max(drag, 0.0f);
    if (body_ != nullptr) body_->SetLinearDamping(drag_);
}

void Rigidbody::SetAngularDrag(float drag) {
    angular_drag_ = std::max(drag, 0.0f);
    if (body_ != nullptr) body_->SetAngularDamping(angular_drag_);
}

void Rigidbody::SetConstraints(Constraint constraint) {
    constraint_ = constraint;
    // The old restraint goes first, or the body would be held by both.
    if (restraint_ != nullptr) World::Get().solver.DestroyJoint(std::exchange(restraint_, nullptr));
    if (body_ != nullptr && constraint != Constraint::None) restraint_ = Restrain(*body_, constraint);
}

void Rigidbody::OnEnable() {
    SteppedMotion::OnEnable();
    // The place is set before the body is switched on, so its shapes enter the world where the
    // object stands now.
    Native().SetTransform(ToNative(object().Position().xy()), Radians(object().Rotation()));
    Native().SetEnabled(true);
    // Ties the body anew, since a restraint left from before would hold it to its old place.
    SetConstraints(constraint_);
}

void Rigidbody::OnDisable() {
    SteppedMotion::OnDisable();
    Native().SetEnabled(false);
}

b2Body& Rigidbody::Native() {
    if (body_ != nullptr) return *body_;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToNative(object().Position().xy());
    definition.angle = Radians(object().Rotation());
    definition.linearDamping = drag_;
    definition.angularDamping = angular_drag_;
    // A joint or collider may ask for the body before this component is enabled; until then it
    // takes no part in the simulation.
    definition.enabled = false;
    SetOwner(definition.userData, this);
    body_ = World::Get().solver.CreateBody(&definition);
    ApplyMass();
    return *body_;
}

// Sets the mass, centre and inertia from the fixtures, with the values set by hand taking
// precedence. It has to run again whenever a fixture, the mass or the centre changes.
void Rigidbody::ApplyMass() {
    if (body_ == nullptr) return;
    // Drops the values set by an earlier call, so that the sums below start from the fixtures
    // alone.
    body_->ResetMassData();
    const float area = body_->GetMass();
    // Box2D gives the inertia about the body's origin; taking off mass times distance squared
    // leaves that about the centre of mass.
    const float inertia_about_middle = body_->GetInertia() - area * body_->GetLocalCenter().LengthSquared();

    b2MassData data;
    data.mass = mass_.value_or(area > 0 ? area : 1);
    data.center = center_of_mass_ ? ToNative(*center_of_mass_) : body_->GetLocalCenter();
    // Scales the spread to the wanted mass and moves it back to the origin, as Box2D expects. A 2
    // by 1 box of density 1 has mass 2 and inertia 0.833 about its middle; with mass 10 and centre
    // (0, -0.5) this gives 10 * (0.417 + 0.25) = 6.67. With no weighing shape, the spread is 1 per
    // kilogram.
    data.I = data.mass * ((area > 0 ? inertia_about_middle / area : 1) + data.center.LengthSquared());
    body_->SetMassData(&data);

    // A spring's stiffness is worked out from the masses at its ends.
    for (b2JointEdge* edge = body_->GetJointList(); edge != nullptr; edge = edge->next) {
        // The restraint made by SetConstraints has no Joint as its owner and is passed over.
        if (Joint* joint = OwnerOf<Joint>(*edge->joint)) joint->ApplySettings();
    }
}

void Rigidbody::FollowSolver() { MoveTo({Position(), Rotation()}); }

}  // namespace zentrail
