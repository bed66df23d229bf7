/*
 * Brings a popup to the front with its pop-in and logs the showing under a cleaned name.
 */
#include "foundation/popups/popup_core.h"

#include "engine/core/strings.h"
#include "foundation/effects/reveal_effects.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

/// "[3]receive_GUI" gives "receive_GUI".
std::string AnalyticsLabel(const std::string& object_name) {
    // Spaces go first, then anything up to a bracket: "(2)ask popup" becomes "(2)ask_popup" and
    // then "ask_popup".
    std::string label = ReplaceAll(object_name, " ", "_");
    for (const char bracket : {']', ')'}) {
        const std::vector<std::string> fields = Split(label, bracket);
        if (fields.size() > 1) label = fields[1];
    }
    return label;
}

}  // namespace

void popup_core::show(bool is_sound) {
    object().SetActive(true);
    if (panel) {
        panel->SetActive(true);
        // Added at each showing, since the effect removes itself once it has started.
        panel->Add<effect_popup_show>(is_sound);
    }
    object().BringToFront();
    analytics_v3::log("popup", "show", AnalyticsLabel(object().name));
}

}  // namespace zentrail
