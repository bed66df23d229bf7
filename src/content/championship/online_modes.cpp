/*
 * Registers a loader for each online mode under the path that belongs to the mode's descriptor.
 * When a loader runs, it makes a fresh descriptor and lets a reader for its type fill it from one
 * section of the shared JSON file.
 */
#include "content/championship/online_modes.h"

#include "engine/scene/resources.h"
#include "engine/storage/json.h"
#include "online/modes/deferred_race_manager.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/time_trial_manager.h"

namespace zentrail {
namespace {

/// The result boards have a row for each of them and for the player.
constexpr int kMostOpponents = 5;

template <class Descriptor>
void ReadOpponents(Descriptor& settings, const Json& json) {
    // With 5 opponents and the player a standings page has 6 rows, the most it is laid out for.
    settings.opponentCount = json["opponents"].IntIn(0, kMostOpponents);
}

void ReadMedals(TimeTrialDescriptor& settings, const Json& json) {
    settings.goldOffset = json["gold_offset"].Float();
    settings.silverOffset = json["silver_offset"].Float();
    settings.bronzeOffset = json["bronze_offset"].Float();
}

template <class Descriptor>
void RegisterMode(const char* section, void (*read)(Descriptor&, const Json&)) {
    // The loader keeps the `section` pointer, so the text must outlive this call, as a literal
    // does.
    Resources::Register<GameModeDescriptor>(GameModeDescriptor::PathOf(Descriptor().GameMode()), [section, read] {
        auto settings = std::make_shared<Descriptor>();
        read(*settings, Json::LoadAsset("online_modes.json")[section]);
        return settings;
    });
}

}  // namespace

void RegisterOnlineModes() {
    RegisterMode<DeferredRaceDescriptor>("race", ReadOpponents);
    RegisterMode<TimeTrialDescriptor>("time_trial", ReadMedals);
    RegisterMode<LastManStandingDescriptor>("last_man_standing", ReadOpponents);
}

}  // namespace zentrail
