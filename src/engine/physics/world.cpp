/*
 * Holds the one Box2D world, made on first use, and listens to its callbacks. Touches met while
 * the solver runs are queued as pairs of colliders, because Box2D is locked then and must not be
 * changed.
 */
#include "engine/physics/world.h"

#include <memory>

#include "engine/core/static.h"
#include "engine/physics/joints.h"

namespace zentrail {
namespace {

// Far more than one step brings, so that the list never grows during one.
constexpr std::size_t kTouchCapacity = 256;

Static<std::unique_ptr<World>> world;

bool InvolvesTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

}  // namespace

World::World() {
    const b2BodyDef fixed;
    scenery = solver.CreateBody(&fixed);
    anchor = solver.CreateBody(&fixed);
    layers_met.fill(kAllLayers);
    touches.reserve(kTouchCapacity);
    solver.SetContactListener(this);
    solver.SetDestructionListener(this);
}

World& World::Get() {
    if (!*world) world = std::make_unique<World>();
    return **world;
}

void World::BeginContact(b2Contact* contact) {
    Record(InvolvesTrigger(*contact) ? Touch::Kind::TriggerEnter : Touch::Kind::ContactBegin, *contact);
}

void World::EndContact(b2Contact* contact) {
    // A trigger reports only the entry; its parting is dropped here.
    if (!InvolvesTrigger(*contact)) Record(Touch::Kind::ContactEnd, *contact);
}

// Box2D calls this for a joint that dies with one of its bodies. The owner must forget the
// pointer, or it would dangle.
void World::SayGoodbye(b2Joint* joint) {
    if (Joint* owner = OwnerOf<Joint>(*joint)) owner->joint_ = nullptr;
}

void World::SayGoodbye(b2Fixture* fixture) { OwnerOf<Collider>(*fixture)->fixture_ = nullptr; }

void World::Record(Touch::Kind kind, b2Contact& contact) {
    touches.push_back({kind, OwnerOf<Collider>(*contact.GetFixtureA()), OwnerOf<Collider>(*contact.GetFixtureB())});
}

}  // namespace zentrail
