/*
 * Plays the game's effects and music through named sources. The on/off state lives in the
 * preferences, not in the service: a volume above 0 counts as on. Effects ask for it at the moment
 * they start, so a changed setting holds from the next effect on.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/service.h"
#include "foundation/utilities/helper.h"

namespace zentrail {

void SoundManager::OnCreate() { KeepFirst(Instance, *this); }

bool SoundManager::is_music_on() { return Prefs::GetFloat(keys::kMusicVolume) > 0; }
bool SoundManager::is_sound_on() { return Prefs::GetFloat(keys::kEngineVolume) > 0; }

void SoundManager::play_scale(const Source& aus, float volumeScale) {
    if (aus && is_sound_on()) aus->PlayOneShot(aus->clip, volumeScale);
}

void SoundManager::play_scale(Source SoundManager::*sound, float volumeScale) {
    if (Instance) play_scale((*Instance).*sound, volumeScale);
}

Sequence SoundManager::play_scale_delay(Source aus, float volumeScale, float time_delay) {
    // The source is taken by value because the sequence outlives the call that starts it. The
    // sound switch is asked only after the wait.
    co_await Seconds(time_delay);
    play_scale(aus, volumeScale);
}

void SoundManager::LoadMusicAndSound() {
    if (!mainMusic->IsPlaying()) mainMusic->Play();
    for (const char* key : {keys::kMusicVolume, keys::kEngineVolume}) {
        // Stored before the music volume is read below, so that a first start reads 1 and is not
        // muted.
        if (!Prefs::Has(key)) Prefs::SetFloat(key, 1);
    }
    mainMusic->mute = Prefs::GetFloat(keys::kMusicVolume) < 1;
}

void SoundManager::play_level_music() {
    if (is_music_on() && !level_music->IsPlaying()) level_music->Play();
}

void SoundManager::stop_level_music() {
    if (is_music_on()) level_music->Stop();
}

void SoundManager::stop_effect_music() {
    success->Stop();
    failure->Stop();
}

void SoundManager::play_crash_music() {
    const Source* crashes[] = {&crash, &crash1, &crash2, &crash3};
    const int drawn = helper::random(0, 3);
    play_scale(*crashes[drawn], drawn < 2 ? 2 : 1);
}

void SoundManager::click_sound() {
    if (is_sound_on()) click->Play();
}

void SoundManager::swipe_sound() {
    if (!swipe->IsPlaying()) play_scale(swipe, 0.3f);
}

void SoundManager::coin_play_sound() {
    if (is_sound_on() && coin_play) coin_play->Play();
}

void SoundManager::car_start() {
    if (!is_sound_on()) return;
    // The draw differs from the last one, so two starts in a row alternate, unless another
    // random_not_duplicate call comes between them.
    const Source& starter = helper::random_not_duplicate(0, 1) == 1 ? car_start_2 : car_start_1;
    play_scale(starter, 1);
    stop_sound_scheduled::init(object(), *starter, 2);
}

void stop_sound_scheduled::init(Object& owner, AudioSource& aus, float time_play) {
    auto& cutter = owner.Add<stop_sound_scheduled>();
    cutter.aus = aus;
    cutter.time_play = time_play;
    // Without this the beat would count from 0: at game time 100, 100 - 0 exceeds 2, and the sound
    // would be cut at the first check.
    cutter.beat_.Restart();
}

void stop_sound_scheduled::OnFrame() {
    if (!beat_.Strikes(time_play)) return;
    if (aus) aus->Stop();
    Destroy();
}

}  // namespace zentrail
