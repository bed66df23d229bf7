/*
 * Starts the sounds of one component and keeps track of them without asking the device how far
 * they are. Each playback has its own position, moved on every late frame by `Audio::Now`, and
 * shares a `Voice` with the device, through which gain, pitch, loop and stop reach it.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace zentrail {

void AudioSource::Play() {
    for (const Playback& playback : playing_) {
        if (!playback.is_shot) playback.voice->stopped = true;
    }
    // Only the clip starts over; its shots run on.
    std::erase_if(playing_, [](const Playback& playback) { return !playback.is_shot; });
    Start(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volume_scale) { Start(shot, true, volume_scale); }

void AudioSource::Stop() {
    for (const Playback& playback : playing_) playback.voice->stopped = true;
    playing_.clear();
}

/// Measures the clip while the scene loads, so that playing it never touches the disk on this thread.
void AudioSource::OnCreate() { clip.Seconds(); }

void AudioSource::OnLateFrame() {
    for (Playback& playback : playing_) {
        Advance(playback);
        Tune(playback);
    }
    // Not stopped: the device runs a moment behind and has the last of the sound still to play.
    std::erase_if(playing_, [](const Playback& playback) { return playback.position >= playback.length; });
}

void AudioSource::Start(const AudioClip& sound, bool is_shot, float volume_scale) {
    // A length of 0, as for an empty name, would have `Advance` divide by it when looping.
    if (!IsActiveAndEnabled() || sound.Seconds() == 0) return;
    playing_.push_back({.voice = std::make_shared<Voice>(sound.File()),
                        .is_shot = is_shot,
                        .volume_scale = volume_scale,
                        .length = sound.Seconds(),
                        .position = 0,
                        .timed_at = Audio::Now()});
    // Done before the voice is handed over, so that the device finds its gain, pitch and loop
    // already set.
    Tune(playing_.back());
    Audio::Play(playing_.back().voice);
}

void AudioSource::Advance(Playback& playback) const {
    // At pitch 2, a tenth of a second takes a 3 second clip from 2.9 to 3.1. Looped, that becomes
    // 0.1, always below the length, so it is never dropped; otherwise `OnLateFrame` drops it.
    playback.position += (Audio::Now() - playback.timed_at) * pitch;
    playback.timed_at = Audio::Now();
    if (loop && !playback.is_shot) playback.position = std::fmod(playback.position, playback.length);
}

void AudioSource::Tune(const Playback& playback) const {
    playback.voice->gain = mute ? 0 : volume * playback.volume_scale;
    playback.voice->pitch = pitch;
    playback.voice->loop = loop && !playback.is_shot;
}

}  // namespace zentrail
