/*
 * Builds a dialog that starts hidden and hands back its root and its message, so that the holder
 * can reword it before showing it.
 */
#include "content/championship/notice.h"

namespace zentrail {

Notice AddNotice(kit::Parent overlay, const std::string& title, std::string_view icon, std::string message) {
    Object& root = kit::Group(overlay, "Notice").Hidden();
    // The OK button, Enter, the close button and a click outside all end here.
    const auto close = [&root] { root.SetActive(false); };

    auto dialog = kit::Dialog(root, title, {1000, 620});
    dialog.outside.OnClick(close);
    kit::Icon(dialog, icon, 150);
    auto words = kit::Paragraph(dialog, std::move(message), {860, 150}, 48);
    words->style.markup = true;
    kit::PushButton(dialog, "OK", theme::kGo).OnClick(close).OnKey(Key::Enter);
    kit::CloseButton(dialog.card).OnClick(close);
    return {root, *words};
}

}  // namespace zentrail
