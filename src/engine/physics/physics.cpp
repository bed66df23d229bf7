/*
 * Advances the shared physics world and answers ray queries about it. A step runs the solver,
 * moves the objects of awake bodies to their new places, and only then delivers the queued
 * touches, so that listeners find the objects already moved. Outside the solver, the registered
 * motions are set to their true places before a step and blended between steps for a frame.
 */
#include "engine/physics/physics.h"

#include <chrono>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// In metres, so the second ray of Raycast runs 2 millimetres beside the first.
constexpr float kRayNudge = 0.002f;

/// Keeps the nearest solid collider on the wanted layers.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(float length, LayerMask layers) : length_(length), layers_(layers) {}

    std::optional<RayHit> hit;

private:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kIgnore = -1;
        // Returning -1 tells Box2D to pass over this fixture and leave the ray at its present
        // length.
        if (fixture->IsSensor() || (fixture->GetFilterData().categoryBits & layers_) == 0) return kIgnore;
        hit = RayHit{FromNative(point), FromNative(normal), fraction * length_, OwnerOf<Collider>(*fixture)};
        // Shortens the ray to this hit, so a later report can only be nearer and the last one kept
        // is the nearest. A fraction of 0.25 on a ray of 8 metres is a distance of 2.
        return fraction;
    }

    float length_;
    LayerMask layers_;
};

}  // namespace

Vec2 Physics::Gravity() { return FromNative(World::Get().solver.GetGravity()); }
void Physics::SetGravity(Vec2 gravity) { World::Get().solver.SetGravity(ToNative(gravity)); }
double Physics::SolverSeconds() { return World::Get().solver_seconds; }

// Changes both layers' masks, because Box2D lets two fixtures collide only if each one's mask
// holds the other's layer. Parting layers 3 and 5 clears bit 3 in the mask of layer 5, from 0xFFFF
// to 0xFFF7, and bit 5 in that of layer 3, to 0xFFDF.
void Physics::SetLayersMeet(int layer, int other_layer, bool meet) {
    const auto set = [meet](LayerMask& mask, LayerMask bit) { mask = meet ? mask | bit : mask & ~bit; };
    set(World::Get().layers_met.at(layer), MaskOf(other_layer));
    set(World::Get().layers_met.at(other_layer), MaskOf(layer));
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    World& world = World::Get();
    // To Box2D a chain is a bare line with no inside, so a start below the ground has to be found
    // here. No surface was crossed, so the normal simply points back along the ray.
    for (ChainCollider* chain : world.chains) {
        const bool is_seen = !chain->IsTrigger() && (MaskOf(chain->object().layer) & layers) != 0;
        if (is_seen && chain->Covers(origin)) return RayHit{origin, -direction, 0, chain};
    }
    NearestHit nearest(length, layers);
    // A ray through the very join of two edges can miss both by rounding, so a second one runs just beside it.
    const Vec2 beside = origin + Vec2{-direction.y, direction.x} * kRayNudge;
    // The second ray runs only if the first found nothing. A length of 0 skips both, since Box2D
    // does not accept a ray without length; the chain test above still counts.
    for (const Vec2 from : {origin, beside}) {
        if (length > 0 && !nearest.hit)
            world.solver.RayCast(&nearest, ToNative(from), ToNative(from + direction * length));
    }
    return nearest.hit;
}

void Physics::BeginStep() {
    for (SteppedMotion* motion : World::Get().motions) motion->BeginStep();
}

void Physics::Step() {
    World& world = World::Get();
    const auto began = std::chrono::steady_clock::now();
    world.solver.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    // Adds up the solver's time alone, without the listeners' work below.
    world.solver_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    for (b2Body* native = world.solver.GetBodyList(); native != nullptr; native = native->GetNext()) {
        Rigidbody* body = OwnerOf<Rigidbody>(*native);
        // Native bodies without a Rigidbody have no object to move, and the solver leaves sleeping
        // and disabled ones where they are.
        if (body != nullptr && native->IsAwake() && native->IsEnabled()) body->FollowSolver();
    }
    ReportTouches();
}

void Physics::Interpolate() {
    const float share = Time::StepShare();
    for (SteppedMotion* motion : World::Get().motions) motion->Interpolate(share);
}

void Physics::ReportTouches() {
    using Kind = World::Touch::Kind;
    // Tells the components on one collider's object about the other collider; the caller runs it
    // once for each side.
    const auto tell = [](Kind kind, const Collider& own, Collider& other) {
        const auto& components = own.object().Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& listener = *components[i];
            if (!listener.TakesSteps()) continue;
            listener.Guarded([&] {
                if (kind == Kind::ContactBegin) listener.OnContactBegin(other);
                if (kind == Kind::ContactEnd) listener.OnContactEnd(other);
                if (kind == Kind::TriggerEnter) listener.OnTriggerEnter(other);
            });
        }
    };

    // By index and by copy, because a listener that switches a collider off adds to the list.
    std::vector<World::Touch>& touches = World::Get().touches;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const World::Touch touch = touches[i];
        // A listener called earlier in this loop may have removed either collider.
        if (!touch.first || !touch.second) continue;
        tell(touch.kind, *touch.first, *touch.second);
        tell(touch.kind, *touch.second, *touch.first);
    }
    // Cleared only after the loop, so touches that listeners add on the way are delivered in this
    // same step.
    touches.clear();
}

}  // namespace zentrail
