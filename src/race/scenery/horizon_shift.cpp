#include "race/scenery/horizon_shift.h"

#include "engine/scene/object.h"

namespace zentrail {

void HorizonShift::OnFrame() {
    constexpr float kTypicalClimb = 22;
    const float altitude = object().Parent()->Position().y;
    // With a reach of 10, the layer stands at 10 at altitude 0 and near 2.4 at 22.
    object().SetLocalPosition({0, reach_ * (1 - std::tanh(altitude / kTypicalClimb))});
}

}  // namespace zentrail
