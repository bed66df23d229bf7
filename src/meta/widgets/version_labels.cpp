#include "meta/widgets/version_labels.h"

#include <fmt/core.h>

#include "engine/platform/app_info.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/game_controller.h"

namespace zentrail {

void version_obj::OnStart() {
    object().Get<Text>().text = fmt::format("{} ({})", AppInfo::Version(), *game_controller::count_interstitial);
}

void version_txt_obj::OnEnable() { object().Get<Text>().text = AppInfo::Version(); }

}  // namespace zentrail
