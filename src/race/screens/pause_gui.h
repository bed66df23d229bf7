#pragma once

#include "foundation/popups/popup_core.h"

namespace zentrail {

/// Stops the game clock, and offers to resume the race, to retry it or to leave it.
class pause_GUI : public popup_core {
public:
    static inline Ref<pause_GUI> Instance;

    static void Pausing();
    static void load();

    /// `is_out_side` tells a press beside the popup from one on its button.
    void Resume(bool is_out_side);
    void Retry();
    static void Exit();

    static void stop_engine_sound();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zentrail
