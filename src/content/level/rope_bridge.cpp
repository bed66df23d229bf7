#include "content/level/rope_bridge.h"

#include "content/level/marker_looks.h"
#include "content/level/scenery_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "race/layers.h"
#include "race/scenery/hand_rope.h"

namespace zentrail {
namespace {

constexpr float kPlankLength = 2;
constexpr float kPlankThickness = 0.5f;
constexpr float kPlankMass = 4;

/// The hangers bear the weight, because a taut chain of hinges stretches in the solver and never comes to rest.
constexpr float kHangerFrequency = 1.8f;
constexpr float kHangerDamping = 0.5f;

/// The middle of an empty bridge hangs this share of its span below the banks.
constexpr float kSag = 0.02f;

Vec2 HingeAt(const TrackProfile::Bridge& span, float share) {
    const float sag = 4 * share * (1 - share) * kSag * Distance(span.from, span.to);
    return Lerp(span.from, span.to, share) + Vec2::Down() * (sag + kPlankThickness / 2);
}

void DressPlank(Object& plank, float length) {
    // The picture has a clear margin, which keeps its edges smooth when it tilts.
    constexpr Vec2 kSize{0.6f * kPlankLength, 1.2f * kPlankThickness};
    for (const float side : {-1.0f, 1.0f}) {
        Object& board = plank.AddChild("Board");
        board.SetLocalPosition({side * length / 4, 0});
        board.Add<SpriteRenderer>(Sprite::Load("art/track/plank.svg"), kSize, scenery_order::kPlanks);
    }
}

/// Hinged at its left end to `previous`, or to the bank when there is none.
Rigidbody& BuildPlank(Object& plank, Vec2 left, Vec2 right, Rigidbody* previous) {
    const float length = Distance(left, right);
    plank.tag = tags::kRope;
    plank.layer = layers::kBridge;
    plank.SetLocalPosition((left + right) / 2);
    plank.SetLocalRotation((right - left).Angle());

    auto& body = plank.Add<Rigidbody>(kPlankMass);
    body.SetAngularDrag(2);
    plank.Add<BoxCollider>(Vec2{length, kPlankThickness}).SetMaterial({.friction = 1});
    plank.Add<HingeJoint>(Vec2{-length / 2, 0}, previous);
    plank.Add<SpringJoint>(Vec2{0, 2}, kHangerFrequency, kHangerDamping);
    DressPlank(plank, length);
    return body;
}

/// Returns the point at which the rope is tied.
Vec2 BuildPost(Object& post, Vec2 bank) {
    post.SetLocalPosition(bank);
    StandPicture(post, "art/track/bridge_post.svg");
    return bank + Vec2{0, 1.6f};
}

}  // namespace

void BuildRopeBridge(Object& root, const TrackProfile::Bridge& span) {
    // The end planks are let into the banks.
    Physics::SetLayersMeet(layers::kBridge, layers::kGround, false);

    auto& rope = root.Add<HandRope>();
    rope.renderer = root.Add<MeshRenderer>(Mesh(), scenery_order::kRopes);
    rope.from = BuildPost(root.AddChild("Post"), span.from);
    rope.to = BuildPost(root.AddChild("Post"), span.to);

    const float count = std::round(Distance(span.from, span.to) / kPlankLength);
    Rigidbody* last = nullptr;
    for (int i = 0; i < count; ++i) {
        last = &BuildPlank(root.AddChild("Plank"), HingeAt(span, i / count), HingeAt(span, (i + 1) / count), last);
        rope.planks.push_back(last->object());
    }
    last->object().Add<HingeJoint>(last->object().ToWorld().Inverse()(HingeAt(span, 1)));
}

}  // namespace zentrail
