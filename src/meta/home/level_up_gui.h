#pragma once

#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace zentrail {

class Text;

/// The home screen's notice of level-up coins that wait to be collected.
class LevelUpGUI : public Component {
public:
    /// False until the first home screen of a run has started.
    static inline Static<bool> shouldShowMessage;

    Ref<Object> messagePanel;
    Ref<Text> barText;

    /// Clears the home screen for the experience popup, which it does not open itself.
    void GoToLevelUpScreen();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace zentrail
