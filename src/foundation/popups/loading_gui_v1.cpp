/*
 * Shows the loading cover, kept in the resource cache under the share screen, which must therefore
 * exist.
 */
#include "foundation/popups/loading_gui_v1.h"

#include "engine/ui/text.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"
#include "foundation/prefab_paths.h"

namespace zentrail {

void loading_GUI_v1::load(const std::string& message, bool is_close_btn) {
    resources_controller_v1::Cached<loading_GUI_v1>(prefabs::kLoading, share_GUI::Instance->object())
        .show_full(message, is_close_btn);
}

void loading_GUI_v1::show_full(const std::string& message, bool is_close_btn) {
    // Exactly one of the two labels is active, so text left from an earlier load cannot show
    // through.
    empty_txt->object().SetActive(message.empty());
    long_txt->object().SetActive(!message.empty());
    long_txt->text = message;
    close_btn->SetActive(is_close_btn);
    show(true);
}

}  // namespace zentrail
