#pragma once

#include <string>

#include "engine/scene/object.h"
#include "race/layers.h"

namespace zentrail {

class Camera;

/// The race camera, which holds the car at one point of the view.
class SmoothFollow2D : public Component {
public:
    static inline Ref<SmoothFollow2D> Instance;

    /// Found by its tag while it is not set.
    Ref<Object> target;
    std::string targetTag = tags::kCar;

    /// A share of the view's width and height, from its bottom left corner.
    Vec2 position{0.3f, 0.5f};

    float startDelay = 0.03f;
    bool Freeze = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> myCamera;
};

}  // namespace zentrail
