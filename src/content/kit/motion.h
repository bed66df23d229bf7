#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zentrail::kit {

/// Turns its object for ever, clockwise and in real time.
class Spin : public Component {
public:
    explicit Spin(float degrees_per_second) : speed_(degrees_per_second) {}

private:
    void OnFrame() override;

    float speed_;
};

/// Sways its object about the place where it started, in real time.
class Bob : public Component {
public:
    Bob(Vec2 reach, float period_seconds) : reach_(reach), period_(period_seconds) {}

private:
    void OnFrame() override;

    Vec2 reach_;
    float period_;
    float phase_ = 0;
};

/// Swells and shrinks its object between two scales, in real time. `phase` is the share of a period to start at.
class Throb : public Component {
public:
    Throb(float smallest, float largest, float period_seconds, float phase = 0)
        : smallest_(smallest), largest_(largest), period_(period_seconds), phase_(phase) {}

private:
    void OnFrame() override;

    float smallest_;
    float largest_;
    float period_;
    float phase_;
};

/// Slides its object to the left in real time and jumps back after each `period`, so that a tiled picture rolls by.
class Roll : public Component {
public:
    Roll(float units_per_second, float period) : speed_(units_per_second), period_(period) {}

private:
    void OnFrame() override;

    float speed_;
    float period_;
    float travelled_ = 0;
};

}  // namespace zentrail::kit
