/*
 * Sets up the interface root as three canvases with sorting orders of their own: the root's, the
 * popup layer's and the click catcher's, the last of which is handed to share_GUI.
 */
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/popups/common_popups.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/resources_controller_v1.h"
#include "foundation/popups/share_gui.h"

namespace zentrail {
namespace {

// The block is clear, so its gold border, 10 thick, is what can be seen of it once it is shown.
Object& ClickCatcher(Object& root) {
    constexpr float kBorder = 10;
    auto catcher = kit::Block(root, Color::Clear()).Named("anti_click").With<Canvas>(sorting::kClickCatcher);
    kit::Block(catcher, theme::kGold).AlongTop(kBorder);
    kit::Block(catcher, theme::kGold).AlongBottom(kBorder);
    kit::Block(catcher, theme::kGold).AlongLeft(kBorder);
    kit::Block(catcher, theme::kGold).AlongRight(kBorder);
    return catcher.With<Button>().Hidden();
}

}  // namespace

void InterfaceRoot(Object& root) {
    auto& share = root.Add<share_GUI>();
    root.Add<resources_controller_v1>();
    root.Add<Canvas>(sorting::kRoot);
    kit::Group(root, "Popups").With<Canvas>(sorting::kPopups);
    share.anti_click = ClickCatcher(root);
}

}  // namespace zentrail
