/*
 * Puts a text line into the shared GUI, active only in the editor, and on creation makes it
 * reachable through Instance with its text emptied.
 */
#include "meta/cheats/dev_screen_log.h"

#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"
#include "foundation/utilities/helper.h"

namespace zentrail {

void dev_screen_log::load() {
    resources_controller_v1::load_prefab_CLONE(prefabs::kDevText, &share_GUI::child(), false)
        .SetActive(helper::is_editor());
}

void dev_screen_log::OnCreate() {
    Instance = this;
    object().Get<Text>().text.clear();
}

}  // namespace zentrail
