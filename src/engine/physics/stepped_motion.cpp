/*
 * Keeps the start and end pose of the present physics step. BeginStep makes the old end the new
 * start, a MoveTo after it sets the new end, and Interpolate shows a blend of the two.
 */
#include "engine/physics/stepped_motion.h"

#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace zentrail {

void SteppedMotion::MoveTo(Pose pose) {
    to_ = pose;
    Show(pose);
}

void SteppedMotion::JumpTo(Pose pose) {
    from_ = pose;
    MoveTo(pose);
}

void SteppedMotion::OnEnable() {
    from_ = to_ = shown_ = {object().Position().xy(), object().Rotation()};
    World::Get().motions.push_back(this);
}

void SteppedMotion::OnDisable() { std::erase(World::Get().motions, this); }

// Also puts the object back on the exact end pose, which Interpolate may have left it short of.
void SteppedMotion::BeginStep() { JumpTo(to_); }

void SteppedMotion::Interpolate(float share) {
    if (from_ == to_) return Show(to_);
    Show(
        {Lerp(from_.position, to_.position, share), from_.rotation + DeltaAngle(from_.rotation, to_.rotation) * share});
}

void SteppedMotion::Show(Pose pose) {
    if (pose == shown_) return;
    shown_ = pose;
    object().SetPosition(pose.position);
    object().SetRotation(pose.rotation);
}

}  // namespace zentrail
