#pragma once

namespace zentrail {

class Object;

/// The canvas, between the world and the HUD, on which the racers' names follow their cars.
void NameTagLayer(Object& root);

/// The tutorial's ring around the car, which shows how each pedal turns it. It starts hidden.
Object& RotationHint(Object& parent);

}  // namespace zentrail
