#pragma once

#include <string>

#include "foundation/popups/popup_core.h"

namespace zentrail {

class Button;
class ShareScreenshot;
class Text;

/// Congratulates on a new track or car, and offers to take a picture of the moment.
class social_share_GUI : public popup_core {
public:
    Ref<Text> message_txt;
    Ref<Button> share_btn;
    Ref<Object> content_container, close_btn;
    Ref<ShareScreenshot> shareScreenShot;

    /// Shows the selected track, or else the selected car.
    static void load(bool is_map, bool is_sound);

    /// A call to action, drawn at random.
    static std::string getCTA();
    static std::string GetMessage() { return {}; }

    void init(bool is_map);
    Sequence show_close_btn_delay() const;

private:
    void ShowTrack() const;
    void ShowCar() const;
    Object& Exhibit(const Object& original, Vec2 position, float scale) const;
};

}  // namespace zentrail
