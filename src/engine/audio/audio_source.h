#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zentrail {

/// A sound under assets/sounds, by its name without the ending; read when it is first played.
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;
};

/// Plays one clip, and any number of overlapping shots. A disabled source is silent.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volume_scale = 1);

    /// Also ends the shots.
    void Stop();

    /// True while the clip or a shot sounds.
    bool IsPlaying() const;
};

}  // namespace zentrail
