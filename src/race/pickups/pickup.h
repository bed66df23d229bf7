#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace zentrail {

/// Something on the road that a car collects by touch. It is in use while it is enabled, and is then used again.
class Pickup : public Component {
public:
    Ref<SpriteRenderer> picture;
    Ref<Collider> trigger;

    /// How often the pool has handed it out.
    int count_use = 0;

    /// It has dropped to the ground in its present use.
    bool is_init_spawn = false;

    /// Puts it in use where it stands; it drops to the ground in its next frame.
    virtual void renew();

    /// Switching it on leaves its trigger as it is.
    void set_active(bool status);

protected:
    void SettleOnGround(float height);

    /// It was collected in this frame's physics steps. Paying out waits for the frame step, since a step never
    /// allocates.
    bool IsTaken() const { return is_taken_; }

private:
    virtual bool CanBeTakenBy(const Collider& /*collector*/) const { return true; }

    void OnTriggerEnter(Collider& other) final;

    bool is_taken_ = false;
};

}  // namespace zentrail
