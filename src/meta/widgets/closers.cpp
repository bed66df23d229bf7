#include "meta/widgets/closers.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "foundation/popups/popup_core.h"

namespace zentrail {

void back_android::OnFrame() {
    if (!Input::KeyDown(Key::Escape)) return;
    if (auto* popup = object().Find<popup_core>()) {
        popup->close();
    } else {
        object().Destroy();
    }
}

void close_btn::OnStart() {
    object().Get<Button>().ReplaceListeners(*this, [this] { object().Parent()->Destroy(); });
}

}  // namespace zentrail
