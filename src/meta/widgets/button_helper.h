#pragma once

#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// Press feedback: the click sound, and the object shrinks a little while it is held.
class button_helper : public PointerHandler {
public:
    bool is_sound_click = true;
    float zoom_rate = 0.94f;

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace zentrail
