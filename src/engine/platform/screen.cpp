/*
 * Holds the picture's size, which is 1280 by 720 until the first Resize.
 */
#include "engine/platform/screen.h"

#include "engine/core/static.h"

namespace zentrail {
namespace {

Static<int> screen_width{1280};
Static<int> screen_height{720};

}  // namespace

int Screen::Width() { return screen_width; }
int Screen::Height() { return screen_height; }
Vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

void Screen::Resize(int width, int height) {
    // Neither side goes below 2, so a size of 0 by 0 becomes 2 by 2.
    screen_width = std::max(width, 2);
    screen_height = std::max(height, 2);
}

}  // namespace zentrail
