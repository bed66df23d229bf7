#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class Image;
class InfiniteScrollManager;

/// A piece of background that moves sideways by a share of what its target moves.
class ScrollableTile : public Component {
public:
    /// Set on a tile that is part of the interface.
    Ref<Image> myImage;

    void Initialize(Vec3 local_position, Vec2 size, Object* followed, float speed, InfiniteScrollManager* manager);

    Object& MyTransform() const { return object(); }

    Object* Target() const { return target.Get(); }
    void SetTarget(Object* followed);

private:
    void OnFrame() override;

    Ref<Object> target;
    float targetLastPosition = 0;
    float speedMultiplier = 0;
    Ref<InfiniteScrollManager> parent;
};

}  // namespace zentrail
