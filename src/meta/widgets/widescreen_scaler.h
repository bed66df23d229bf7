#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// On a screen wider than the threshold, draws its object in from both sides and scales its canvas down to match.
class WidescreenScaler : public Component {
public:
    /// Width over height.
    float widescreenThreshold = 16.0f / 9;

private:
    void OnStart() override;
};

}  // namespace zentrail
