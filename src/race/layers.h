#pragma once

#include "engine/physics/physics.h"

namespace zentrail {

/// What the objects of a race collide as.
namespace layers {

/// Everything that a car can drive on; objects are on it unless told otherwise.
inline constexpr int kGround = 0;

/// The body, wheels and sensors of a car.
inline constexpr int kCar = 1;

/// The trigger around a car, which meets nothing but pickups.
inline constexpr int kCollector = 2;
inline constexpr int kPickup = 3;

/// The planks of rope bridges, which are ground to everything but the ground itself.
inline constexpr int kBridge = 4;

inline constexpr LayerMask kGroundMask = MaskOf(kGround) | MaskOf(kBridge);

}  // namespace layers

namespace tags {

inline constexpr const char* kGround = "Ground";
inline constexpr const char* kRope = "rope2D";
inline constexpr const char* kCar = "Car";
inline constexpr const char* kCollector = "CoinTrigger";

}  // namespace tags
}  // namespace zentrail
