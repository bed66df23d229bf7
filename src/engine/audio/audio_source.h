#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace zentrail {

struct Voice;

/// Plays one clip, and any number of overlapping shots, whatever the time scale. Disabling a source stops it.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;

    /// Repeats `clip`; a shot always plays once.
    bool loop = false;
    bool mute = false;

    /// Plays `clip` from its start.
    void Play();

    /// `volume_scale` may be above 1.
    void PlayOneShot(const AudioClip& shot, float volume_scale = 1);

    /// Also ends the shots.
    void Stop();

    /// True while the clip or a shot runs, heard or not.
    bool IsPlaying() const { return !playing_.empty(); }

private:
    /// Timed by the frame clock and not by the device, so that a run repeats exactly, with a sound card or without.
    struct Playback {
        std::shared_ptr<Voice> voice;
        bool is_shot;
        float volume_scale;
        double length;
        double position;
        double timed_at;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Start(const AudioClip& sound, bool is_shot, float volume_scale);
    void Advance(Playback& playback) const;
    void Tune(const Playback& playback) const;

    std::vector<Playback> playing_;
};

}  // namespace zentrail
