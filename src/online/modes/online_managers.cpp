/*
 * Creates the manager of an online mode from that mode's loaded descriptor.
 */
#include "online/modes/online_managers.h"

#include "online/modes/deferred_race_manager.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/time_trial_manager.h"

namespace zentrail {

// The section matters for the deferred race and the time trial; Last Man Standing covers the whole
// track and ignores it. Other modes give null, which the caller has to expect.
std::shared_ptr<OnlineModeManager> CreateOnlineManager(GameMode mode, int section) {
    switch (mode) {
        case GameMode::DeferredRace:
            return GameModeDescriptor::Load(mode)->As<DeferredRaceDescriptor>().CreateManager(section);
        case GameMode::TimeTrial:
            return GameModeDescriptor::Load(mode)->As<TimeTrialDescriptor>().CreateManager(section);
        case GameMode::LastManStanding:
            return GameModeDescriptor::Load(mode)->As<LastManStandingDescriptor>().CreateManager();
        default:
            return nullptr;
    }
}

}  // namespace zentrail
