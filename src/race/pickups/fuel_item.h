#pragma once

#include <string>

#include "race/pickups/pickup.h"

namespace zentrail {

/// A fuel can. The tank is filled by the icons that fly from it, as they arrive.
class fuel_item : public Pickup {
public:
    static constexpr float DISTANCE_Y_VS_GROUND = 0.8f;

    std::string ToString() const;

private:
    void OnFrame() override;

    void PayOut();
};

}  // namespace zentrail
