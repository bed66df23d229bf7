#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

class Json;

/// A wheel design that any car can wear; the tyre touches the edges of its square picture.
struct WheelSpec {
    Sprite sprite;
    int coin_price = 0;
};

/// One look of a car's body; special paints carry a pattern.
struct PaintSpec {
    Sprite sprite;
    Color color;
    int coin_price = 0;
    bool special = false;

    /// Positions in `Wheels()`: the car's list, unless the paint has one of its own.
    std::vector<int> suitable_wheels = {};
};

/// Where a wheel hangs on an unloaded spring, and how many metres it may travel up or down from there.
struct AxleSpec {
    Vec2 position;
    float radius = 0;
    float mass = 0;
    float travel = 0;
    float motor_torque = 0;
};

/// A piece of suspension, whose picture is stretched from a point of the body to the wheel's middle.
struct StrutSpec {
    const char* picture;
    float width;
    Vec2 mount;
};

/// The arm and the spring that a wheel hangs on.
std::array<StrutSpec, 2> StrutsOf(const AxleSpec& axle);

/// A figure without upgrades (`min`) and the one that upgrades move it towards (`max`), which may be the smaller.
struct UpgradeRange {
    float min = 0;
    float max = 0;
};

/// The figures that a car's four upgrades change.
struct UpgradeSpec {
    UpgradeRange engine;
    UpgradeRange pull_power;
    UpgradeRange speed;
    UpgradeRange suspension;
    UpgradeRange damping;
    UpgradeRange friction;
    UpgradeRange brake;
    UpgradeRange angular_speed;
    UpgradeRange air_control;
    UpgradeRange balance;
    UpgradeRange lift_power;
    UpgradeRange down_force;
};

/// A car as its file describes it: facing right, in metres from the middle of its body box.
struct CarSpec {
    /// The key that its paints and wheels are saved under.
    std::string name;
    std::string display_name;
    int coin_price = 0;
    int bar_price = 0;
    int level_required = 0;

    /// What the sprite of every paint covers.
    Rect picture_box;
    std::vector<Rect> colliders;
    Rect roof_trigger;

    /// The body's mass as it is driven, that is after the doubling at its start.
    float mass = 0;
    Vec2 center_of_mass;
    float angular_drag = 0;
    AxleSpec back_wheel;
    AxleSpec front_wheel;
    float torque_delay = 0;
    UpgradeSpec upgrades;

    Vec2 nitro_port;
    Vec2 exhaust;
    Vec2 dust;
    float camera_distance = 0;
    std::string engine_clip;

    /// A new car wears the first.
    std::vector<PaintSpec> paints;

    /// A position in `Wheels()`.
    int default_wheel = 0;

    /// The body's picture together with both wheels; the car stands on its lower edge.
    Rect Bounds() const;
};

/// Every car in the order of the garage: assets/cars/0.json and the numbers that follow it.
const std::vector<CarSpec>& Cars();

const std::vector<WheelSpec>& Wheels();

/// Reads one car's file; throws an error that names the field at fault.
CarSpec ReadCar(const Json& file);

/// A box of a car's file, of a middle and a size above 0 both ways; throws an error that names the field at fault.
Rect ReadBox(const Json& box);

/// A wheel of a car's file; throws an error that names the field at fault.
AxleSpec ReadAxle(const Json& axle);

}  // namespace zentrail
