#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

class game_controller;

/// Logs the clicks on a popup's video button.
class video_btn_popup_obj : public Component {
public:
    std::string notes;
    Ref<Object> video_btn;
    bool is_HARD_reward = false;
    std::string analytics_refer;
    Ref<game_controller> gc;
    bool is_init_event_video_btn = false;

    static void init(Object& parent, Object& button, bool is_life_reward, std::string refer);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace zentrail
