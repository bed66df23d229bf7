#pragma once

#include <array>

#include "content/data/car_catalog.h"

namespace zentrail::server {

/// What a car's file says of the parts that its ghost records, the body, then the back and the front wheel, and of the
/// paints that it may wear.
struct CarFrame {
    float mass = 0;
    Vec2 center_of_mass;
    /// How far the body's shell reaches from its middle.
    float reach = 0;
    std::array<AxleSpec, 2> wheels;
    int paints = 0;

    float TotalMass() const { return mass + wheels[0].mass + wheels[1].mass; }

    /// The speed that a push of a nitro boost gives the whole car in one physics step; pushes are given for a body
    /// that weighs 10.
    float Kick(float push) const;
};

/// The frame of the car of that index in the game's garage, or nothing if the game has no such car.
const CarFrame* CarFrameOf(int car);

}  // namespace zentrail::server
