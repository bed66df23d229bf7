/*
 * Plays voices through OpenAL by stepping a list of streams, one to a voice. `Play` only queues a
 * voice under the mutex; `Update` takes the queue, opens streams for it, advances them all and
 * drops those that are over. A sound card device calls `Update` from its own thread in `Run`, and
 * a memory device from `Render`, so the streams are worked by a single thread and need no lock.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/stream.h"

namespace zentrail {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kTick{0.01};
/// Keeps a pile-up of effects over engine and music below full scale; the limiter catches the rest.
constexpr float kHeadroom = 0.8f;

/// While it lives, nothing reaches standard error, where the sound drivers report every card that they fail to find.
class QuietDrivers {
public:
    QuietDrivers() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so this copies the real standard error
    // before it is replaced. The descriptor belongs to the whole process, so other threads are
    // silenced as well while this lives.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

/// An open OpenAL device with its current context.
struct AudioDevice::Context {
    // Takes over `device`: if a later step fails, it is closed along with `made`.
    static std::unique_ptr<Context> Create(ALCdevice* device, const ALCint* attributes) {
        if (device == nullptr) return nullptr;
        auto made = std::make_unique<Context>();
        made->device.reset(device);
        made->context.reset(alcCreateContext(device, attributes));
        if (!made->context || alcMakeContextCurrent(made->context.get()) == ALC_FALSE) return nullptr;
        return made;
    }

    // A context should not be current when it is destroyed. The members then go in reverse order,
    // so the context is gone before its device closes.
    ~Context() { alcMakeContextCurrent(nullptr); }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    // The sounds are mixed for plain stereo: headphone filters would colour them, and effect sends cost memory.
    constexpr std::array kAttributes{
        ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    const QuietDrivers quiet;
    auto context = Context::Create(alcOpenDevice(nullptr), kAttributes.data());
    if (!context) return nullptr;
    alListenerf(AL_GAIN, kHeadroom);

    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(context)));
    // Started only once the device is complete. The thread refers to the object on the heap, which
    // stays in place when the pointer to it is moved.
    device->thread_ = std::jthread([&self = *device](const std::stop_token& stop) { self.Run(stop); });
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory() {
    constexpr std::array kAttributes{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kMemorySampleRate,
                                     0};
    const QuietDrivers quiet;
    auto context = Context::Create(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
    if (!context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : context_(std::move(context)) {}

// Members go in reverse order, and the header's order counts on it: `thread_` is told to stop and
// joined first, then the streams delete their OpenAL objects, and only then does the context they
// need go.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Play(std::shared_ptr<const Voice> voice) {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(voice));
    voice_arrived_.notify_one();
}

std::vector<float> AudioDevice::Render(double seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kMemorySampleRate));
    const auto tick_frames = static_cast<std::size_t>(kTick.count() * kMemorySampleRate);
    std::vector<float> samples(2 * frames);
    // 1000 frames are rendered as 441, 441 and 118. Updating before each piece has the buffers
    // filled by the time they are mixed; a short last piece still counts as a full tick.
    for (std::size_t done = 0; done < frames; done += tick_frames) {
        Update(kTick.count());
        const auto count = static_cast<ALCsizei>(std::min(tick_frames, frames - done));
        alcRenderSamplesSOFT(context_->device.get(), &samples[2 * done], count);
    }
    return samples;
}

void AudioDevice::Run(const std::stop_token& stop) {
    auto last = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        // `exchange` gives back the previous time as it stores the new one. The time is measured
        // because the wait below may end early or late.
        Update(Duration(now - std::exchange(last, now)).count());

        std::unique_lock lock(mutex_);
        // Also wakes for a new voice, which then need not wait out the tick, and for a stop
        // request, so that joining the thread is quick. The lock is released before the next
        // `Update` takes it.
        voice_arrived_.wait_for(lock, stop, kTick, [this] { return !arrivals_.empty(); });
    }
}

void AudioDevice::Update(double seconds) {
    std::unique_lock lock(mutex_);
    const auto arrivals = std::exchange(arrivals_, {});
    // Opening and decoding files below takes time, and holding the lock meanwhile would keep
    // `Play` waiting on the caller's thread.
    lock.unlock();

    for (const auto& voice : arrivals) {
        // A voice stopped before it got this far is never opened.
        if (!voice->stopped) streams_.emplace_back(voice);
    }
    // Paused streams are updated too, since one whose voice was stopped fades out and ends even
    // then.
    for (Stream& stream : streams_) stream.Update(seconds, paused_);
    streams_.remove_if([](const Stream& stream) { return stream.IsOver(); });
}

}  // namespace zentrail
