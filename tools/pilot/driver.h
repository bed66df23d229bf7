#pragma once

#include <functional>
#include <string_view>

namespace zentrail {

class CarController;

enum class DriveStyle {
    /// Holds the gas pedal down, whatever happens.
    Gas,
    /// Eases off in a wheelie, and turns the car in the air to meet the slope where it will land.
    Careful,
};

/// Reads "gas" or "careful"; throws for anything else.
DriveStyle ParseDriveStyle(std::string_view name);

enum class Pedal { None, Gas, Brake };

/// Works the pedals with the arrow keys as a player would, by what can be seen, deciding five times a second.
class Driver {
public:
    /// If set, the speed in metres a second above which a careful driver lifts, at an x and a time of the race.
    std::function<float(float x, float seconds)> speed_limit;
    /// If set, called before every frame of the race, for what a survey watches as the car goes.
    std::function<void()> watch;
    /// Fires the nitro whenever its button is back, until the race ends.
    bool fires_nitro = false;

    /// `skill` runs from 0 to 1; a careful driver with less of it dares only a part of the car's top speed.
    explicit Driver(DriveStyle style = DriveStyle::Careful, float skill = 1) : style_(style), skill_(skill) {}

    /// Call before every frame of a race.
    void Steer();
    void LetGo() { Hold(Pedal::None); }

private:
    Pedal Decide(const CarController& car) const;
    Pedal DecideOnGround(const CarController& car) const;
    void Hold(Pedal pedal);

    DriveStyle style_;
    float skill_;
    Pedal held_ = Pedal::None;
    double next_decision_ = 0;
    double next_nitro_ = 0;
};

}  // namespace zentrail
