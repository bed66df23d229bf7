/*
 * Decodes a sound file in pieces through libsndfile, turning mono or stereo into pairs of 16-bit
 * samples.
 */
#include "engine/audio/decoder.h"

#include <algorithm>

#include <sndfile.hh>

namespace zentrail {
namespace {

/// The library's own conversion wraps round where lossy coding overshoots full scale.
std::int16_t ToSample(float value) { return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767); }

}  // namespace

Decoder::Decoder(const std::filesystem::path& file) : file_(std::make_unique<SndfileHandle>(file.c_str())) {}

// Defined here because the header only declares `SndfileHandle`, and deleting one needs the whole
// type.
Decoder::~Decoder() = default;

bool Decoder::IsOpen() const { return file_->rawHandle() != nullptr && file_->channels() <= 2; }

int Decoder::SampleRate() const { return file_->samplerate(); }

std::vector<std::int16_t> Decoder::Read(std::size_t frames, bool loop) {
    std::vector<std::int16_t> stereo;
    if (!IsOpen()) return stereo;

    stereo.reserve(2 * frames);
    std::size_t missing = frames - Append(stereo, frames);
    // Asked for 8192 frames of a looped sound of 3000, this appends 3000, 3000 and 2192, so the
    // seam falls inside the piece without a gap.
    while (loop && missing > 0 && file_->seek(0, SEEK_SET) == 0) {
        const std::size_t added = Append(stereo, missing);
        // A file without any frames would keep this going for ever.
        if (added == 0) break;
        missing -= added;
    }
    return stereo;
}

std::size_t Decoder::Append(std::vector<std::int16_t>& stereo, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(file_->channels());
    std::vector<float> samples(frames * channels);
    const auto count = static_cast<std::size_t>(file_->readf(samples.data(), static_cast<sf_count_t>(frames)));
    for (std::size_t frame = 0; frame < count; ++frame) {
        stereo.push_back(ToSample(samples[frame * channels]));
        // The last channel of the frame: the second one in stereo, and in mono the same sample
        // again.
        stereo.push_back(ToSample(samples[frame * channels + channels - 1]));
    }
    return count;
}

}  // namespace zentrail
