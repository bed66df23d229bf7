/*
 * Shows the cached help popup under share_GUI's child, and closes it before the tutorial loads
 * when the player moves on to that.
 */
#include "meta/home/help_gui.h"

#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "meta/tutorial/tutorial_gui.h"

namespace zentrail {

help_GUI& help_GUI::load() {
    auto& popup = resources_controller_v1::Cached<help_GUI>(prefabs::kHelp, share_GUI::child());
    popup.show(true);
    return popup;
}

void help_GUI::tutorial_event() {
    close();
    tutorial_GUI::load();
}

}  // namespace zentrail
