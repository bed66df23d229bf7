#include "meta/home/help_gui.h"

#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "meta/tutorial/tutorial_gui.h"

namespace zentrail {

void help_GUI::load() { resources_controller_v1::Cached<help_GUI>(prefabs::kHelp, share_GUI::child()).show(true); }

void help_GUI::tutorial_event() {
    close();
    tutorial_GUI::load();
}

}  // namespace zentrail
