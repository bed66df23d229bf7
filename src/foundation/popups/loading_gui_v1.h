#pragma once

#include <string>

#include "foundation/popups/popup_core.h"

namespace zentrail {

class Text;

/// Covers a scene change: opened before it, and closed by the scene that comes up.
class loading_GUI_v1 : public popup_core {
public:
    static inline Ref<loading_GUI_v1> Instance;

    /// The first shows when there is no message, the second holds the message.
    Ref<Text> empty_txt, long_txt;
    Ref<Object> close_btn;

    static void load(const std::string& message, bool is_close_btn);
    void show_full(const std::string& message, bool is_close_btn);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zentrail
