#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zentrail {

class Stream;
struct Voice;

/// Makes voices heard through OpenAL; files are read and decoded on its own thread. One may be open at a time.
class AudioDevice {
public:
    static constexpr int kMemorySampleRate = 44100;

    /// Null when the machine has no sound card.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    /// A device without a thread, which plays only during `Render`.
    static std::unique_ptr<AudioDevice> OpenMemory();
    ~AudioDevice();

    void Play(std::shared_ptr<const Voice> voice);
    void SetPaused(bool paused) { paused_ = paused; }

    /// The next `seconds` of a memory device's output, left and right samples in turn.
    std::vector<float> Render(double seconds);

private:
    struct Context;

    explicit AudioDevice(std::unique_ptr<Context> context);
    void Run(const std::stop_token& stop);
    void Update(double seconds);

    std::unique_ptr<Context> context_;
    std::list<Stream> streams_;
    std::atomic<bool> paused_ = false;
    std::mutex mutex_;
    std::condition_variable_any voice_arrived_;
    std::vector<std::shared_ptr<const Voice>> arrivals_;
    std::jthread thread_;
};

}  // namespace zentrail
