#pragma once

/// The names by which the parts of a car template find one another.
namespace zentrail::car_parts {

inline constexpr auto kBodyPicture = "VehicleSprite";
inline constexpr auto kWheels = "Wheels";
inline constexpr auto kBackWheel = "Drive_Wheel";
inline constexpr auto kFrontWheel = "Wheel_1";

/// A wheel whose spring no upgrade touches.
inline constexpr auto kFixedWheel = "Wheel_Ignore";
inline constexpr auto kNitroPort = "NO2_port";

}  // namespace zentrail::car_parts
