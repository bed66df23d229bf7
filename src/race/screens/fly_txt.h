#pragma once

#include "engine/scene/component.h"

namespace zentrail {

/// Shows the height of a high jump in its object's text, whose first child is the background.
class fly_txt : public Component {
private:
    void OnCreate() override { Show(false); }
    void OnFrame() override;

    void Show(bool shown);
};

}  // namespace zentrail
