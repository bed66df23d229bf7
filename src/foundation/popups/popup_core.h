#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace zentrail {

/// What a popup runs when the player agrees.
using kirv_event = std::function<void()>;

/// Base of the popups. There is no stack: the one shown last is in front, and closing one only deactivates it.
class popup_core : public Component {
public:
    /// The part that pops in.
    Ref<Object> panel;
    bool is_ads = false;
    bool is_hide_ads_when_done = true;
    std::string POPUP_EXTEND____________ = "------";

    void show(bool is_sound);
    void close() { object().SetActive(false); }
    void close_out_side() { close(); }
};

}  // namespace zentrail
