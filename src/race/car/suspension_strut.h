#pragma once

#include "engine/scene/object.h"

namespace zentrail {

class SpriteRenderer;

/// Stretches a picture, one metre long and starting at its object, from a point of a car's body to a wheel's hub.
class SuspensionStrut : public Component {
public:
    Ref<SpriteRenderer> picture;
    Ref<Object> body;
    Ref<Object> wheel;

    /// In the body's frame.
    Vec2 mount;

    /// It snaps when a wheel that has come off pulls it longer than this.
    float breaking_length = 0;

private:
    void OnLateFrame() override;
};

}  // namespace zentrail
