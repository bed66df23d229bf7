#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace zentrail {

/// Puts a paint and a wheel on a car picture that is made of interface images.
class Customizer : public Component {
public:
    std::vector<Ref<Image>> bodies;
    std::vector<Ref<Image>> wheels;
    int carIndex = 0;
    int paintIndex = 0;
    int wheelIndex = 0;

    void Initialize(int car, int paint, int wheel);
    void ChangePaint(int car, int paint);
    void ChangeWheels(int wheel);

    /// For the authoring scene only. With no sprite the images are switched off.
    void ChangePaint(const Sprite& paint);
    void ChangeWheels(const Sprite& wheel);

    int GetPaint() const { return paintIndex; }
    int GetWheel() const { return wheelIndex; }
    Sprite GetPaintSprite() const { return bodies.at(0)->sprite; }
    Sprite GetWheelSprite() const { return wheels.at(0)->sprite; }

    /// Fills an empty list with the images below that have "VehicleBody" or "VehicleWheel" in their names.
    void AutoSetup();
};

}  // namespace zentrail
