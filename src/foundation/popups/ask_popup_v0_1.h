#pragma once

#include <string>

#include "foundation/popups/popup_core.h"

namespace zentrail {

class Button;
class Text;
struct social_mark_v2;

/// The yes/no popup; yes runs the opener's action and then closes it.
class ask_popup_v0_1 : public popup_core {
public:
    Ref<Button> accept_btn;
    Ref<Text> title_txt, message_txt, reward_txt, price_txt;

    void show_message(const std::string& message, int price, kirv_event ce);
    void show_social_ask(const social_mark_v2& sm, const std::string& title, const std::string& question,
                         const std::string& reward_str, kirv_event ce);

private:
    void Ask(const std::string& question, kirv_event accept);
};

}  // namespace zentrail
