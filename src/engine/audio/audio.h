#pragma once

#include <memory>

namespace zentrail {

class AudioDevice;
struct Voice;

/// Where all sound goes. Until a device is connected nothing is heard, but sources start, run and end all the same.
class Audio {
public:
    /// Without a sound card this logs one line and changes nothing.
    static void ConnectSoundCard();

    /// The device stays until the engine ends.
    static void Connect(std::unique_ptr<AudioDevice> device);

    /// Holds every sound where it is, also those started during the pause; they still count as playing.
    static void SetPaused(bool paused);
    static bool IsPaused();

private:
    friend class AudioSource;

    /// Real seconds, less those spent paused.
    static double Now();
    static void Play(std::shared_ptr<const Voice> voice);
};

}  // namespace zentrail
