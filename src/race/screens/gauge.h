#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// A dial whose child "NeedleBase" points left when it is not turned.
class gauge : public Component {
public:
    static constexpr float kEmptyAngle = 28;
    static constexpr float kFullAngle = -208;

    Ref<Object> needle;

    void set_needle(float percent_0_1) { needle->SetLocalRotation(Lerp(kEmptyAngle, kFullAngle, percent_0_1)); }

private:
    void OnCreate() override { needle = object().FindChild("NeedleBase"); }
};

}  // namespace zentrail
