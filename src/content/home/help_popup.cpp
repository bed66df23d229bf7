/*
 * Builds the popup that explains the controls and pickups: a dialog with a grid of tips, a line
 * about keys, and buttons for the tutorial and for closing. Both buttons call the help_GUI
 * component that is added to the given root.
 */
#include "content/home/home_scene.h"
#include "content/kit/kit.h"
#include "meta/home/help_gui.h"

namespace zentrail {
namespace {

/// Wide enough to hide the settings under it, close button and all: this popup opens from there.
constexpr Vec2 kSize{1680, 900};
// Two columns of (1680 - 160) / 2 = 760 and the gap of 20 take 1540, which leaves 140 of the
// dialog's width for its margins.
constexpr Vec2 kTipSize{(kSize.x - 160) / 2, 172};

void Tip(kit::Parent grid, std::string_view icon, std::string title, std::string text) {
    auto tip = kit::Well(grid, kTipSize);
    kit::Icon(tip, icon, 112).At(kit::kLeft, {24, 0});
    kit::Label(tip, std::move(title), 38).At(kit::kTopLeft, {160, -14}).Tinted(theme::kGold);
    // The text is 760 - 180 = 580 wide and ends 20 before the right edge, so it starts at 160,
    // exactly under the title.
    kit::Paragraph(tip, std::move(text), {kTipSize.x - 180, 92}, 31)
        .At(kit::kBottomRight, {-20, 12})
        .Aligned(Align::TopLeft);
}

}  // namespace

void HelpPopup(Object& root) {
    root.DestroyWithScene();
    auto& popup = root.Add<help_GUI>();
    auto dialog = kit::Dialog(popup, "HOW TO PLAY", kSize);

    dialog->spacing.y = 18;
    auto tips = kit::Grid(dialog, 2, 20);
    Tip(tips, "race/pedal_gas", "GAS", "Right pedal, right arrow or D. In the air it lifts the nose.");
    Tip(tips, "race/pedal_brake", "BRAKE", "Left pedal, left arrow or A. In the air it dips the nose.");
    Tip(tips, "fuel", "FUEL", "The tank drains all the time. Drive through cans to fill it.");
    Tip(tips, "nitro", "NITRO", "Its button or Space gives a burst of speed. Refill in the garage.");
    Tip(tips, "star_gold", "STARS", "Every track has three. Reach the next flag and stay off the roof!");
    Tip(tips, "coin", "COINS", "They buy upgrades, paints, new cars and new tracks.");

    kit::Label(dialog, "Esc pauses or goes back  ·  Enter goes on  ·  F11 fills the screen", theme::kSmallText)
        .Tinted(theme::kFaintText);
    kit::PushButton(dialog, "TUTORIAL", theme::kGo, "play").OnClick(popup, &help_GUI::tutorial_event);
    // Goes on the card itself, unlike the rows above, which are added to the dialog one below the
    // other.
    kit::CloseButton(dialog.card).OnClick(popup, &help_GUI::close);
}

}  // namespace zentrail
