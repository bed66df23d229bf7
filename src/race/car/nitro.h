#pragma once

/// What a nitro boost does beside the body's two pushes (CarController::FORCE_UP and FORCE_FORWARD), and how soon the
/// next one may be fired.
namespace zentrail::nitro {

/// The push up on the front wheel that comes with the body's, for a car of mass 10.
inline constexpr float kFrontWheelLift = 750;

/// Seconds after a boost before its button comes back.
inline constexpr float kCooldown = 7.5f;

}  // namespace zentrail::nitro
