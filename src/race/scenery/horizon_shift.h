#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Lowers a layer of scenery that hangs under the camera as the camera climbs, but never out of the view.
class HorizonShift : public Component {
public:
    /// The layer stands `2 * reach` up in the deepest valley and at 0 on the highest peak.
    explicit HorizonShift(float reach) : reach_(reach) {}

private:
    void OnFrame() override;

    float reach_;
};

}  // namespace zentrail
