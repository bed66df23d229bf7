#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Gives its object a trigger box around all the colliders on and below the object's parent.
class auto_bound_test : public Component {
public:
    Ref<Object> parent;

    /// In the world, as they were at this component's creation.
    Rect bounds_collider2D;

private:
    void OnCreate() override;
};

}  // namespace zentrail
