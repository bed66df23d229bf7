#pragma once

#include "foundation/popups/popup_core.h"

namespace zentrail {

/// The popup that explains the controls.
class help_GUI : public popup_core {
public:
    static help_GUI& load();

    /// Gives way to the controls tutorial.
    void tutorial_event();
};

}  // namespace zentrail
