/*
 * Refreshes a scroll bar's size and a fuel image's colour on each frame.
 */
#include "race/screens/progress_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/slider.h"

namespace zentrail {

void progress_bar::OnFrame() {
    // Writes back to `percent` itself: 0.04 becomes 0.03, while 0.06 stays.
    if (percent <= 0.05f) percent = 0.03f;
    object().Get<ScrollBar>().SetSize(percent);
}

void progress_bar_color_helper::OnFrame() {
    const float value = fuel_slider->Value();
    // Both bounds are strict: exactly 50 is orange and exactly 15 is red.
    object().Get<Image>().sprite = value > 50 ? bg_green : value > 15 ? bg_orange : bg_red;
}

}  // namespace zentrail
