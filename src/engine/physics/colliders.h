#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace zentrail {

class Rigidbody;

/// How a surface feels: friction from 0 (ice) to about 2.5 (a racing tyre), bounciness 0..1.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;
    std::string name = {};
};

/// A shape that belongs to the nearest body on or above its object, or else stands still. It takes its place and
/// layer when it is enabled, so switch it off to move it. The components on its object hear of what it touches.
class Collider : public Component {
public:
    /// A trigger reports what enters it but stops nothing.
    bool IsTrigger() const { return is_trigger_; }
    void SetTrigger(bool is_trigger);

    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    /// How much it counts in its body's automatic mass and in how that mass is spread; 1 at first.
    void SetDensity(float density);

    /// The body that it is part of, or null.
    Rigidbody* Body() const;

    /// The upright rectangle around it in the world.
    virtual Rect Bounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World;

    /// Gives `body` this shape, mapped by `to_body`.
    virtual b2Fixture* AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const = 0;

    void Rebuild();

    b2Fixture* fixture_ = nullptr;
    bool is_trigger_ = false;
    float density_ = 1;
    PhysicsMaterial material_;
};

/// A disc.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, Vec2 offset = {}) : radius_(radius), offset_(offset) {}

    float Radius() const { return radius_; }
    Rect Bounds() const override;

private:
    b2Fixture* AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const override;

    float radius_;
    Vec2 offset_;
};

/// A convex shape of three to eight corners.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> corners);

    Rect Bounds() const override;

private:
    b2Fixture* AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const override;

    std::vector<Vec2> corners_;
};

/// A rectangle.
class BoxCollider : public PolygonCollider {
public:
    explicit BoxCollider(Vec2 size, Vec2 offset = {});
};

/// Ground: a line of points from left to right, solid below, whose joins nothing catches on. It stands still.
class ChainCollider : public Collider {
public:
    explicit ChainCollider(std::vector<Vec2> points);

    Rect Bounds() const override;

    /// Whether a point of the world lies under the line.
    bool Covers(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    b2Fixture* AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const override;

    std::vector<Vec2> points_;
};

}  // namespace zentrail
