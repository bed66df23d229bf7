/*
 * Writes stored values that put a player past the introductions or in possession of the cars and
 * tracks, and brings a new game to a settled home screen. The values go straight into Prefs, so
 * they belong before the frames that read them; GoHome sees to that for the introductions.
 */
#include "pilot/profiles.h"

#include "content/data/car_catalog.h"
#include "content/data/track_catalog.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "meta/home/home_manager.h"
#include "pilot/pilot.h"

namespace zentrail {

void SkipIntroductions() {
    using namespace keys;
    for (const char* key :
         {kPolicyAccepted, kUpgradesMigrated, kTutorialShown, kFirstBonus, kChampPanelShown, kChampPointerShown,
          kUpgradePanelShown, kUpgradePointerShown, kRaceTutorialShown, kTimeTrialTutorialShown, kLmsTutorialShown}) {
        Prefs::SetInt(key, 1);
    }
    Prefs::SetInt(ShownGratsLevel(0), 1);
    // A name that is already stored stays.
    if (!Prefs::Has(kUserName)) Prefs::SetString(kUserName, "Pilot");
}

// Leaves upgrade levels alone; SelectRace sets those for the car it picks.
void OwnEverything() {
    for (int car = 0; car < std::ssize(Cars()); ++car) Prefs::SetInt(keys::Car(car), 1);
    for (int track = 0; track < kTrackCount; ++track) {
        Prefs::SetInt(keys::BoughtLevel(track), 1);
        Prefs::SetInt(keys::ShownGratsLevel(track), 1);
    }
    Prefs::SetInt(keys::kCoins, 1234567);
    Prefs::SetInt(keys::kBars, 300);
    Prefs::SetInt(keys::kPlayerLevel, 12);
}

void GoHome(Pilot& pilot) {
    SkipIntroductions();
    // Loads no scene itself, but waits for the game to get home on its own. From a scene that does
    // not lead there, this throws once the pilot's patience is spent.
    pilot.WaitUntil([] { return Scenes::ActiveName() == scene_names::kHome; }, "the home scene");
    // Long enough for the server's clock to have answered.
    pilot.Wait(1.5);
    // Every launch but the first opens the store, unless the daily reward is ready.
    if (HomeManager::Instance->IAPPanel->IsActive()) HomeManager::Instance->OpenMapPanel();
}

}  // namespace zentrail
