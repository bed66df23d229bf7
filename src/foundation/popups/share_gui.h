#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zentrail {

/// The root of the interface, which outlives the scenes.
class share_GUI : public Component {
public:
    static inline Ref<share_GUI> Instance;

    /// A button over the whole screen, whose children are its visible border.
    Ref<Object> anti_click;

    /// The popup layer.
    static Object& child() { return Instance->object().Child(0); }

    void show_anti_click(bool is_border, const std::string& analytics_refer);
    void hide_anti_click(float time_delay) { Run(HideAntiClick(time_delay)); }

private:
    void OnCreate() override;

    Sequence HideAntiClick(float time_delay);
};

}  // namespace zentrail
