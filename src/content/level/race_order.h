#pragma once

/// The sorting orders of what moves on a track, from back to front. Ghosts take those from 0 up, two each.
namespace zentrail::race_order {

inline constexpr int kPickups = 30;
inline constexpr int kLessonHint = 35;
inline constexpr int kDust = 40;
inline constexpr int kFlames = 41;
inline constexpr int kCar = 42;

}  // namespace zentrail::race_order
