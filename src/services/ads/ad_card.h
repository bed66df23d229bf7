#pragma once

#include "engine/scene/component.h"

namespace zentrail {

class Button;
class ScrollBar;
class Text;

/// The controls of a full-screen ad that is drawn from the game's own templates.
class AdCard : public Component {
public:
    Ref<Button> close;

    /// Only a video has these: how far it has played, and what is left to do for the reward.
    Ref<ScrollBar> progress;
    Ref<Text> status;
};

}  // namespace zentrail
