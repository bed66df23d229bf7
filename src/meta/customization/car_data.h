#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

class Customizer;

/// One row of the car table; its position there is the car's in-game index.
struct CarData {
    struct PaintAndColor {
        Sprite paint;

        /// Of its swatch.
        Color color;
        int coinPrice = 200000;
        bool isSpecial = false;
    };

    /// The key that the car's paints and wheels are saved under.
    std::string carName;
    std::string displayName;
    int defaultPaintID = 0;
    int defaultWheelID = 0;
    std::vector<PaintAndColor> bodies;

    /// The car's two pictures on the home screen; empty in any other scene.
    Ref<Customizer> garageCustomizer;
    Ref<Customizer> previewCustomizer;
};

/// One row of the wheel table, which all cars share.
struct WheelData {
    Sprite wheel;
    int coinPrice = 80000;
};

}  // namespace zentrail
