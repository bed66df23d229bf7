/*
 * Sets up the engine and level sounds once, when the component starts. The sound setting is read a
 * single time, so a later change is not picked up here.
 */
#include "race/settings_loader.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_manager.h"
#include "race/car/car_controller.h"

namespace zentrail {
namespace {

constexpr float kLevelVolume = 0.7f;

// Matches the clip's exact name, including case. The results are 0.45 for the big monster, 0.9 for
// monster and muscle, 0.6 for the `is_quiet` group and 0.3 for the rest.
float EngineVolume(std::string_view clip) {
    constexpr float kBase = 0.3f;
    if (clip == "engine-bigmonster") return kBase * 1.5f;
    if (clip == "engine-monster" || clip == "engine-muscle") return kBase * 3;
    const bool is_quiet =
        clip == "engine-police" || clip == "Engine Sound" || clip == "engine-roar" || clip == "engine-hotrod";
    return is_quiet ? kBase * 2 : kBase;
}

}  // namespace

Sequence SettingsLoader::Apply() {
    // Puts the work after this frame's updates; `CarController::Instance` and its engine source
    // must be set by then.
    co_await EndOfFrame();
    const bool is_on = SoundManager::is_sound_on();

    AudioSource& engine = *CarController::Instance->EngineSoundS;
    engine.SetEnabled(is_on);
    engine.loop = true;
    engine.volume = EngineVolume(engine.clip.name);
    engine.Play();

    auto& level = object().Parent()->Get<AudioSource>();
    level.SetEnabled(is_on);
    level.volume = kLevelVolume;
}

}  // namespace zentrail
