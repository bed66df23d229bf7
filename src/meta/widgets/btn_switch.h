#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// An on/off switch made of two objects, of which one is shown.
class btn_switch : public Component {
public:
    Ref<Object> btn_on;
    Ref<Object> btn_off;

    void on() { Show(true); }
    void off() { Show(false); }

    void Show(bool is_on) {
        btn_on->SetActive(is_on);
        btn_off->SetActive(!is_on);
    }
};

}  // namespace zentrail
