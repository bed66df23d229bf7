#include "pilot/profiles.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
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
    if (!Prefs::Has(kUserName)) Prefs::SetString(kUserName, "Pilot");
}

void GoHome(Pilot& pilot) {
    SkipIntroductions();
    pilot.WaitUntil([] { return Scenes::ActiveName() == scene_names::kHome; }, "the home scene");
    // Long enough for the server's clock to have answered.
    pilot.Wait(1.5);
}

}  // namespace zentrail
