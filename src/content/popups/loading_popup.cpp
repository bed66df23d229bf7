/*
 * Fills the screen with the rolling landscape and lays the loading words over its ground, then
 * hands both texts, their panel and the close button to the popup component.
 */
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/popups/common_popups.h"
#include "content/popups/rolling_landscape.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/loading_gui_v1.h"

namespace zentrail {

void LoadingPopup(Object& root) {
    auto& popup = root.Add<loading_GUI_v1>();
    kit::Edit(root).Fill().With<Canvas>(sorting::kLoading);
    RollingLandscape(root);

    // As tall as the ground, so a change of kRollingGroundHeight resizes this too.
    auto words = kit::Block(root, Color::Clear()).Named("Words").AlongBottom(kRollingGroundHeight);
    popup.panel = words;
    popup.empty_txt = kit::Label(words, "LOADING...", theme::kHugeText).At(kit::kCenter, {0, -24});
    popup.long_txt = kit::Label(words, "", theme::kTitleText).Fill({120, 88, 120, 40});
    popup.long_txt->style.wrap = true;
    popup.close_btn = kit::CloseButton(root).At(kit::kTopRight, {-32, -32}).OnClick(popup, &loading_GUI_v1::close);
}

}  // namespace zentrail
