#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zentrail {

class SpriteRenderer;

/// Dresses a car on the track in a paint and a kind of wheel, and remembers which.
class SpriteRendererCustomizer : public Component {
public:
    std::vector<Ref<SpriteRenderer>> bodies;
    std::vector<Ref<SpriteRenderer>> wheels;

    void Initialize(int car, int paint, int wheel);
    void ChangePaint(int car, int paint);
    void ChangeWheels(int wheel);

    int GetPaint() const { return paintIndex; }
    int GetWheel() const { return wheelIndex; }

    /// Fills whichever list is empty with the renderers below this object whose names say that they belong there.
    void AutoSetup();

private:
    int carIndex = 0;
    int paintIndex = 0;
    int wheelIndex = 0;
};

}  // namespace zentrail
