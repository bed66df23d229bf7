#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "foundation/utilities/beat.h"

namespace zentrail {

/// The persistent sound service: the named sources, the music, and the two switches that the settings write.
class SoundManager : public Component {
public:
    using Source = Ref<AudioSource>;

    static inline Ref<SoundManager> Instance;

    Source click, coin_earning_pack, coin_earning_one, car_start_1, car_start_2, swipe, mainMusic, congratulations;
    Source purchase, upgrade, gold_shin_low, gold_shin_high, gold_collect, level_music, coin_play, success, win_male;
    Source failure, crash, crash1, crash2, crash3, beep, refuel, no2, flag, woohoo, wow, awasome, amazing, great;

    static bool is_music_on();
    static bool is_sound_on();

    /// Plays the source's clip once, over whatever it is already playing, if sound is on.
    static void play_scale(const Source& aus, float volumeScale);

    /// The same for one of the service's own sources, as in `play_scale(&SoundManager::upgrade, 1)`.
    static void play_scale(Source SoundManager::*sound, float volumeScale);
    static Sequence play_scale_delay(Source aus, float volumeScale, float time_delay);

    /// Starts the menu music, and switches music and sound on where nothing is stored yet.
    void LoadMusicAndSound();

    void play_level_music();
    void stop_level_music();
    void stop_effect_music();
    void play_crash_music();
    void click_sound();
    void swipe_sound();
    void coin_play_sound();
    void car_start();

private:
    void OnCreate() override;
};

/// Cuts a sound off after a time, and then removes itself.
class stop_sound_scheduled : public Component {
public:
    Ref<AudioSource> aus;
    float time_play = 1;

    static void init(Object& owner, AudioSource& aus, float time_play);

private:
    void OnFrame() override;

    Beat beat_;
};

}  // namespace zentrail
