#pragma once

#include <array>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"

namespace zentrail {

class SteppedMotion;

/// Box2D's side of the physics; only the source files of this folder include it.
class World : private b2ContactListener, private b2DestructionListener {
public:
    /// Two colliders that met or parted during a step, kept until the solver is done and game code may run.
    struct Touch {
        enum class Kind { ContactBegin, ContactEnd, TriggerEnter };

        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    World();

    static World& Get();

    b2World solver{{0, -9.81f}};

    /// Carries every collider that has no body of its own.
    b2Body* scenery;

    /// The other end of the joints with the world.
    b2Body* anchor;

    std::array<LayerMask, 16> layers_met;
    std::vector<SteppedMotion*> motions;
    std::vector<ChainCollider*> chains;
    std::vector<Touch> touches;
    double solver_seconds = 0;

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void Record(Touch::Kind kind, b2Contact& contact);
};

inline b2Vec2 ToNative(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromNative(b2Vec2 vector) { return {vector.x, vector.y}; }

template <class UserData, class Owner>
void SetOwner(UserData& data, Owner* owner) {
    data.pointer = reinterpret_cast<std::uintptr_t>(owner);
}

/// The component behind a Box2D body, fixture or joint, or null.
template <class Owner, class Native>
Owner* OwnerOf(Native& native) {
    return reinterpret_cast<Owner*>(native.GetUserData().pointer);
}

}  // namespace zentrail
