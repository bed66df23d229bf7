/*
 * Runs the registration of each content module in turn, and offers a helper that files a
 * template's builder under its full path.
 */
#include "content/content.h"

#include "content/ads/house_cards.h"
#include "content/championship/online_modes.h"
#include "content/effects/flying_currency.h"
#include "content/garage/car_tables.h"
#include "content/home/home_scene.h"
#include "content/level/level_scene.h"
#include "content/popups/common_popups.h"
#include "content/race_screens/race_screens.h"
#include "content/services.h"
#include "content/startup/startup_scenes.h"
#include "engine/scene/resources.h"
#include "foundation/prefab_paths.h"

namespace zentrail {

void RegisterPrefab(std::string_view path, std::function<void(Object&)> build) {
    // The builder runs when the template is asked for, so whatever it captures must still exist
    // then.
    Resources::RegisterPrefab(prefabs::FullPath(path), std::move(build));
}

// A new module needs its call here for the engine to know its assets.
void RegisterContent() {
    RegisterCarTables();
    RegisterStartup();
    RegisterHome();
    RegisterCommonPopups();
    RegisterFlyingCurrency();
    RegisterHouseCards();
    RegisterLevels();
    RegisterOnlineModes();
    RegisterRaceScreens();
}

}  // namespace zentrail
