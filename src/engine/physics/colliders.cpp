/*
 * Turns colliders into Box2D fixtures. Enabling fills a definition from the trigger flag,
 * material, density and layer, finds the nearest body, and lets the subclass add its shape, mapped
 * into that body's frame or into the world's scenery. The body's mass is worked out again whenever
 * a fixture comes or goes. Setters replace a live fixture, while bounds and cover tests read the
 * object's current transform instead of the fixture.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <span>

#include "engine/core/error.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

// Needs at least one point, which the constructors ensure. Each point is mapped before it is
// measured, so the rectangle stays tight when the object is turned.
Rect BoundsOf(std::span<const Vec2> points, const Affine& map) {
    Rect bounds{map(points.front()), map(points.front())};
    for (const Vec2 point : points) bounds = bounds.Including(map(point));
    return bounds;
}

std::vector<b2Vec2> Mapped(std::span<const Vec2> points, const Affine& map) {
    std::vector<b2Vec2> mapped;
    mapped.reserve(points.size());
    for (const Vec2 point : points) mapped.push_back(ToNative(map(point)));
    return mapped;
}

std::vector<Vec2> CornersOf(const Rect& box) {
    return {box.At({0, 0}), box.At({1, 0}), box.At({1, 1}), box.At({0, 1})};
}

}  // namespace

void Collider::SetTrigger(bool is_trigger) {
    is_trigger_ = is_trigger;
    Rebuild();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = std::move(material);
    Rebuild();
}

void Collider::SetDensity(float density) {
    density_ = density;
    Rebuild();
}

Rigidbody* Collider::Body() const { return object().FindInParents<Rigidbody>(); }

void Collider::OnEnable() {
    World& world = World::Get();
    b2FixtureDef definition;
    definition.isSensor = is_trigger_;
    // A trigger weighs nothing, so it does not change the mass or balance of its body.
    definition.density = is_trigger_ ? 0 : density_;
    definition.friction = material_.friction;
    definition.restitution = material_.bounciness;
    definition.filter.categoryBits = MaskOf(object().layer);
    definition.filter.maskBits = world.layers_met.at(object().layer);
    SetOwner(definition.userData, this);

    if (Rigidbody* body = Body()) {
        // The body's frame leaves out its object's scale, since a Box2D body has none; the scale
        // stays in the map and goes into the shape. With an unturned body at x 5 and a collider of
        // scale 2 at x 7, the collider's point (1, 0) lies at x 9 in the world and so at x 4 in
        // the body.
        const Affine body_frame = {Vec2::Right().Rotated(body->object().Rotation()),
                                   Vec2::Up().Rotated(body->object().Rotation()), body->object().Position().xy()};
        fixture_ = AddShape(body->Native(), definition, body_frame.Inverse() * object().ToWorld());
        // Has to follow AddShape, because the mass is worked out from the fixtures that the body
        // has.
        body->ApplyMass();
    } else {
        fixture_ = AddShape(*world.scenery, definition, object().ToWorld());
    }
}

void Collider::OnDisable() {
    if (fixture_ == nullptr) return;
    b2Body& native = *fixture_->GetBody();
    native.DestroyFixture(std::exchange(fixture_, nullptr));
    // The owner is read from the native body and not looked up through the parents, so it is the
    // body that held the shape even if the object has a new parent by now.
    if (Rigidbody* body = OwnerOf<Rigidbody>(native)) body->ApplyMass();
}

// Does nothing while the collider is off, as enabling reads the stored values anyway. Otherwise
// the shape also takes up the object's current place and layer, and its contacts start afresh.
// Both calls are virtual, so a chain leaves and rejoins the world's list as well.
void Collider::Rebuild() {
    if (fixture_ == nullptr) return;
    OnDisable();
    OnEnable();
}

Rect CircleCollider::Bounds() const {
    const Affine to_world = object().ToWorld();
    // The x axis alone gives the scale, as in AddShape, so an uneven scale still yields a circle.
    // A radius of 0.5 at scale 3 gives a box 3 wide.
    return Rect::Around(to_world(offset_), Vec2{2, 2} * radius_ * to_world.x_axis.Length());
}

b2Fixture* CircleCollider::AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const {
    b2CircleShape circle;
    circle.m_p = ToNative(to_body(offset_));
    circle.m_radius = radius_ * to_body.x_axis.Length();
    definition.shape = &circle;
    return body.CreateFixture(&definition);
}

PolygonCollider::PolygonCollider(std::vector<Vec2> corners) : corners_(std::move(corners)) {
    if (corners_.size() < 3 || corners_.size() > b2_maxPolygonVertices) {
        throw Error("a polygon collider cannot have {} corners", corners_.size());
    }
}

Rect PolygonCollider::Bounds() const { return BoundsOf(corners_, object().ToWorld()); }

b2Fixture* PolygonCollider::AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const {
    const std::vector<b2Vec2> corners = Mapped(corners_, to_body);
    b2PolygonShape polygon;
    // Box2D builds the convex hull and orders the corners itself, so either winding will do.
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    definition.shape = &polygon;
    return body.CreateFixture(&definition);
}

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : PolygonCollider(CornersOf(Rect::Around(offset, size))) {}

ChainCollider::ChainCollider(std::vector<Vec2> points) : points_(std::move(points)) {
    // Covers searches the points by x and relies on this order. Equal x values pass, so a vertical
    // step is allowed.
    if (points_.size() < 2 || !std::ranges::is_sorted(points_, {}, &Vec2::x)) {
        throw Error("a chain collider needs two or more points from left to right");
    }
}

Rect ChainCollider::Bounds() const { return BoundsOf(points_, object().ToWorld()); }

bool ChainCollider::Covers(Vec2 point) const {
    const Vec2 local = object().ToWorld().Inverse()(point);
    // Finds the first point further right, so the segment before it spans the place. Left of the
    // first point, or at or beyond the last, nothing is covered.
    const auto right = std::ranges::upper_bound(points_, local.x, {}, &Vec2::x);
    if (right == points_.begin() || right == points_.end()) return false;
    const Vec2 left = *std::prev(right);
    // A negative cross product means below the segment. From (0, 0) to (4, 2), the point (2, 0)
    // gives 4*0 - 2*2 = -4 and is covered, while (2, 1) gives 0 and is not.
    return Cross(*right - left, local - left) < 0;
}

void ChainCollider::OnEnable() {
    Collider::OnEnable();
    World::Get().chains.push_back(this);
}

void ChainCollider::OnDisable() {
    Collider::OnDisable();
    std::erase(World::Get().chains, this);
}

b2Fixture* ChainCollider::AddShape(b2Body& body, b2FixtureDef definition, const Affine& to_body) const {
    // Box2D's chains are solid on their left, so ground runs from right to left.
    std::vector<b2Vec2> points = Mapped(points_, to_body);
    std::ranges::reverse(points);
    // Box2D wants a neighbour beyond each end to smooth collisions there. Mirroring the second
    // point in the first extends the end segment straight on: (4, 0) and (3, 1) give (5, -1).
    const b2Vec2 before = 2 * points[0] - points[1];
    const b2Vec2 after = 2 * points.back() - points[points.size() - 2];

    b2ChainShape chain;
    chain.CreateChain(points.data(), static_cast<int>(points.size()), before, after);
    definition.shape = &chain;
    return body.CreateFixture(&definition);
}

}  // namespace zentrail
