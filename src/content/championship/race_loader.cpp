/*
 * Adds the championship loader to the home manager's object and gives it what it shows: a screen
 * for the wait and a notice for a failure. Both are built on the home overlay beforehand.
 */
#include "content/championship/race_loader.h"

#include "content/home/home_frame.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/ui/canvas.h"
#include "meta/home/home_manager.h"
#include "online/modes/championship_loader.h"

namespace zentrail {
namespace {

Object& LoadingScreen(kit::Parent overlay) {
    auto screen = kit::Backdrop(overlay).Named("RaceLoading").With<Canvas>(sorting::kLoading);
    // Rays, glow and trophy share the point 150 above the middle, so they have to be moved
    // together.
    kit::Rays(screen, 1300, theme::kPlain.gloss.WithAlpha(0.22f)).At(kit::kCenter, {0, 150});
    kit::Icon(screen, "glow", 760).At(kit::kCenter, {0, 150}).Tinted(theme::kGold.WithAlpha(0.35f));
    kit::Icon(screen, "trophy", 340).At(kit::kCenter, {0, 150}).With<kit::Bob>(Vec2{0, 10}, 1.6f);
    kit::Label(screen, "PREPARING THE RACE...", 76).At(kit::kCenter, {0, -140});
    kit::Spinner(screen, 120).At(kit::kCenter, {0, -300});
    return screen;
}

}  // namespace

void RaceLoader(const HomeFrame& home) {
    auto& loader = home.manager.object().Add<ChampionshipLoader>();
    loader.loadingScreen = LoadingScreen(home.overlay);
    loader.failureMessage =
        kit::Notice(home.overlay, "NO RACE", "offline", "The race could not be started. Please try again later!");
}

}  // namespace zentrail
