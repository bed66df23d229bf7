#include "meta/widgets/video_btn_popup_obj.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/game_controller.h"

namespace zentrail {

void video_btn_popup_obj::init(Object& parent, Object& button, bool is_life_reward, std::string refer) {
    auto& listener = parent.Add<video_btn_popup_obj>();
    listener.video_btn = button;
    listener.is_HARD_reward = is_life_reward;
    listener.analytics_refer = std::move(refer);
}

void video_btn_popup_obj::OnStart() { gc = game_controller::Instance; }

void video_btn_popup_obj::OnFrame() {
    if (!video_btn || is_init_event_video_btn) return;
    video_btn->Get<Button>().AddListener([] { Log::Info("show video from popup"); });
    is_init_event_video_btn = true;
}

}  // namespace zentrail
