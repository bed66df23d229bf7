#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class SndfileHandle;

namespace zentrail {

/// Reads a mono or stereo sound file piece by piece, always as 16-bit stereo.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file);
    ~Decoder();

    /// False for a file that is missing or not a sound.
    bool IsOpen() const;
    int SampleRate() const;

    /// The next `frames` pairs of samples, or those that are left; with `loop` the start follows the end.
    std::vector<std::int16_t> Read(std::size_t frames, bool loop);

private:
    std::size_t Append(std::vector<std::int16_t>& stereo, std::size_t frames);

    std::unique_ptr<SndfileHandle> file_;
};

}  // namespace zentrail
