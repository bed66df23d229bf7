#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace zentrail {

/// Places the children of the car strip: they glide after the strip when it jumps, and step back as they leave the
/// middle.
class StripMotion : public Component {
private:
    void OnEnable() override { shown_x_.reset(); }
    void OnLateFrame() override;

    static void Place(Object& tile, float x, float from_middle);

    std::optional<float> shown_x_;
};

}  // namespace zentrail
