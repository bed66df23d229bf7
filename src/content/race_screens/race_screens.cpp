#include "content/race_screens/race_screens.h"

#include "content/content.h"
#include "foundation/prefab_paths.h"

namespace zentrail {
namespace {

/// These hang under the lasting root of the interface, but belong to one race.
void RegisterRaceScreen(std::string_view path, void (*build)(Object&)) {
    RegisterPrefab(path, [build](Object& root) {
        root.DestroyWithScene();
        build(root);
    });
}

}  // namespace

void RegisterRaceScreens() {
    RegisterRaceScreen(prefabs::kHud, Hud);
    RegisterRaceScreen(prefabs::kGoals, GoalBanner);
    RegisterRaceScreen(prefabs::kGoalsRemaining, GoalIndicator);
    RegisterRaceScreen(prefabs::kPause, PausePopup);
    RegisterRaceScreen(prefabs::kGameOver, ResultPopup);
    RegisterRaceScreen(prefabs::kChest, ChestPopup);
}

}  // namespace zentrail
