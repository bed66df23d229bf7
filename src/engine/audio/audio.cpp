/*
 * Keeps the one sound device and a clock that stands still while sound is paused. Voices go
 * straight to the device, or are dropped when there is none, and sources time themselves by the
 * clock either way.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"

namespace zentrail {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device;
    std::optional<double> paused_at;
    double seconds_paused = 0;
};

Static<State> state;

}  // namespace

void Audio::ConnectSoundCard() {
    if (auto device = AudioDevice::OpenSoundCard()) {
        Connect(std::move(device));
    } else {
        Log::Warning("No sound card was found; playing without sound");
    }
}

void Audio::Connect(std::unique_ptr<AudioDevice> device) {
    state->device = std::move(device);
    // A device connected during a pause has to start out paused.
    state->device->SetPaused(IsPaused());
}

void Audio::SetPaused(bool paused) {
    // Pausing twice would move `paused_at`, and resuming twice would read it while empty.
    if (paused == IsPaused()) return;
    if (paused) {
        state->paused_at = Time::RealNow();
    } else {
        state->seconds_paused += Time::RealNow() - *state->paused_at;
        state->paused_at.reset();
    }
    if (state->device) state->device->SetPaused(paused);
}

bool Audio::IsPaused() { return state->paused_at.has_value(); }

// Paused at 10 and resumed at 13, `seconds_paused` is 3, so real second 15 gives 12; during the
// pause this stays at 10.
double Audio::Now() { return state->paused_at.value_or(Time::RealNow()) - state->seconds_paused; }

void Audio::Play(std::shared_ptr<const Voice> voice) {
    if (state->device) state->device->Play(std::move(voice));
}

}  // namespace zentrail
