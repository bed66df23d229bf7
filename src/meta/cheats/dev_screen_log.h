#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// A line of text over the race for a developer's notes; players never see it.
class dev_screen_log : public Component {
public:
    static inline Ref<dev_screen_log> Instance;

    static void load();

private:
    void OnCreate() override;
};

}  // namespace zentrail
