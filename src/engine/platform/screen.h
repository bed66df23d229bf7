#pragma once

#include "engine/core/math.h"

namespace zentrail {

/// The size of the picture in pixels. Screen positions have their origin at the bottom left, with y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    static void Resize(int width, int height);
};

}  // namespace zentrail
