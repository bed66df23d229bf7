#pragma once

/// The sorting orders of a landscape, from back to front. Cars and pickups are drawn from 0 up.
namespace zentrail::scenery_order {

inline constexpr int kSky = -100;
inline constexpr int kStars = -99;
inline constexpr int kSkyFixtures = -98;
inline constexpr int kClouds = -97;

/// Each nearer layer takes the next order.
inline constexpr int kFarLayer = -90;

inline constexpr int kProps = -40;
inline constexpr int kRopes = -35;
inline constexpr int kFurniture = -30;
inline constexpr int kSoil = -20;
inline constexpr int kBuried = -15;
inline constexpr int kSurface = -11;
inline constexpr int kPlanks = -10;

}  // namespace zentrail::scenery_order
