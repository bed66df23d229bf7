#pragma once

namespace zentrail {

class Object;

inline constexpr float kRollingGroundHeight = 340;

/// Fills `root` with hills that roll by for ever behind a buggy, which drives `car_x` to the right of the middle.
void RollingLandscape(Object& root, float car_x = 0);

}  // namespace zentrail
