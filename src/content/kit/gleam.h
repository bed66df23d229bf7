#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail::kit {

/// Lights its object's rounded rectangle up while the mouse is over it.
class Gleam : public PointerHandler {
private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Hover; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Object> light_;
};

}  // namespace zentrail::kit
