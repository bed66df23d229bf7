/*
 * Raises a screen-wide button that logs the taps on it, and hides it again after a delay.
 */
#include "foundation/popups/share_gui.h"

#include "engine/ui/button.h"
#include "foundation/service.h"
#include "services/analytics/analytics.h"

namespace zentrail {

void share_GUI::OnCreate() { KeepFirst(Instance, *this); }

void share_GUI::show_anti_click(bool is_border, const std::string& analytics_refer) {
    anti_click->SetActive(true);
    // Replacing the listeners keeps a second call from logging one tap twice, under the old refer
    // and the new.
    anti_click->Get<Button>().ReplaceListeners(
        [analytics_refer] { analytics_v3::log("anti_click", analytics_refer, ""); });
    anti_click->BringToFront();
    for (Object* border : anti_click->Children()) border->SetActive(is_border);
}

Sequence share_GUI::HideAntiClick(float time_delay) {
    co_await Seconds(time_delay);
    anti_click->SetActive(false);
}

}  // namespace zentrail
