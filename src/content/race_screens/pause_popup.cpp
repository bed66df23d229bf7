/*
 * Builds the pause dialog on a canvas with its own sorting place and wires its buttons to
 * pause_GUI.
 */
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "content/race_screens/race_screens.h"
#include "engine/ui/canvas.h"
#include "race/screens/pause_gui.h"

namespace zentrail {

void PausePopup(Object& root) {
    auto& pause = root.Add<pause_GUI>();
    root.Add<Canvas>(sorting::kPause);
    auto dialog = kit::Dialog(pause, "PAUSED", {720, 590});
    // A press beside the card resumes too, but passes true where the RESUME button and its two
    // keys, Escape and Enter, pass false.
    dialog.outside.OnClick(pause, &pause_GUI::Resume, true);
    kit::PushButton(dialog, "RESUME", theme::kGo, "play")
        .Size(540, 132)
        .OnClick(pause, &pause_GUI::Resume, false)
        .OnKey(Key::Escape)
        .OnKey(Key::Enter);
    kit::PushButton(dialog, "RETRY", theme::kPlain, "retry").Width(540).OnClick(pause, &pause_GUI::Retry);
    kit::PushButton(dialog, "EXIT", theme::kPlain, "home").Width(540).OnClick(pause_GUI::Exit);
}

}  // namespace zentrail
