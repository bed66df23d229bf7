/*
 * Fills the yes/no popup for a priced or a rewarded question; both ways end in Ask, which sets the
 * button and shows it.
 */
#include "foundation/popups/ask_popup_v0_1.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace zentrail {

void ask_popup_v0_1::show_message(const std::string& message, int price, kirv_event ce) {
    price_txt->text = std::to_string(price);
    Ask(message, std::move(ce));
}

void ask_popup_v0_1::show_social_ask(const social_mark_v2& /*sm*/, const std::string& title,
                                     const std::string& question, const std::string& reward_str, kirv_event ce) {
    title_txt->text = title;
    reward_txt->text = reward_str;
    Ask(question, std::move(ce));
}

void ask_popup_v0_1::Ask(const std::string& question, kirv_event accept) {
    message_txt->text = question;
    // Replaced rather than added, because the popup is reused and an earlier opener's action would
    // run again. An empty action just closes.
    accept_btn->ReplaceListeners([this, accept = std::move(accept)] {
        if (accept) accept();
        close();
    });
    show(true);
}

}  // namespace zentrail
