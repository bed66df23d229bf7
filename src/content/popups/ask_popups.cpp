/*
 * Builds two question dialogs, one that asks about a price and one that offers a reward. Question
 * lays out the shared body and fills the popup's title, message and accept button; its caller then
 * stores the returned coin text in the one field that tells the two apart.
 */
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/popups/common_popups.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/ask_popup_v0_1.h"

namespace zentrail {
namespace {

/// Builds all that both popups have, and returns the text beside the coin.
Text& Question(ask_popup_v0_1& popup, std::string title) {
    popup.object().Add<Canvas>(sorting::kQuestions);
    auto dialog = kit::Dialog(popup, std::move(title), {1240, 600});
    dialog->spacing.y = 36;
    popup.title_txt = dialog.title;
    // The title of an offer is a whole sentence.
    kit::Edit(*dialog.title.object().Parent()).Width(1000);
    popup.message_txt = kit::Paragraph(dialog, "", {1000, 140}, 52);

    auto amount = kit::Row(dialog, 16);
    kit::Icon(amount, "coin", 88);
    auto amount_text = kit::Label(amount, "", 60).Tinted(theme::kGold);

    auto answers = kit::Row(dialog, 40);
    // NO and Escape close the popup from here, while YES gets no handler and is handed over as
    // accept_btn.
    kit::PushButton(answers, "NO").Width(380).OnClick(popup, &ask_popup_v0_1::close).OnKey(Key::Escape);
    popup.accept_btn = kit::PushButton(answers, "YES", theme::kGo).Width(380);
    return *amount_text;
}

}  // namespace

void AskPopup(Object& root) {
    auto& popup = root.Add<ask_popup_v0_1>();
    popup.price_txt = Question(popup, "ARE YOU SURE?");
}

void SocialAskPopup(Object& root) {
    auto& popup = root.Add<ask_popup_v0_1>();
    popup.reward_txt = Question(popup, "OFFER");
}

}  // namespace zentrail
