/*
 * Turns finished signals into repeatable Ogg Vorbis files. Effect trims a signal and wraps it in a
 * Sound, SetLevel scales its samples in place, and WriteOgg encodes them and then patches the
 * pages on disk. SetLevel has to come before WriteOgg, which writes the samples at whatever level
 * they have.
 */
#include "sound.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.hh>

namespace zentrail::sounds {
namespace {

/// Leaves the other half of full scale to the engine and the music.
constexpr double kPeakInMix = 0.5;
/// Lossy coding overshoots a little.
constexpr double kPeakInFile = 0.88;

using Bytes = std::span<unsigned char>;

// Needs at least one channel, and all channels as long as the first. The handle closes the file on
// return, so it is complete before Renumber opens it.
void Encode(const Sound& sound, const std::filesystem::path& file) {
    SndfileHandle output(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                         static_cast<int>(sound.channels.size()), kSampleRate);
    double compression = sound.compression;
    // Has to precede the first write, as the encoder is set up with it.
    output.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    Signal frame(sound.channels.size());
    for (std::size_t i = 0; i < sound.channels.front().size(); ++i) {
        std::ranges::transform(sound.channels, frame.begin(), [i](const Signal& channel) { return channel[i]; });
        if (output.writef(frame.data(), 1) != 1)
            throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

// The CRC that Ogg prescribes: highest bit first, starting from zero, with no final inversion, so
// a zlib-style CRC-32 cannot replace it. A single byte 1 gives 0x04C11DB7.
std::uint32_t PageChecksum(Bytes page) {
    std::uint32_t crc = 0;
    for (std::uint32_t byte : page) {
        crc ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 != 0 ? 0x04C11DB7 : 0);
    }
    return crc;
}

// Lowest byte first, as Ogg stores numbers: 1 becomes 1, 0, 0, 0. Only the first four bytes of
// `field` change.
void Store(Bytes field, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) field[i] = static_cast<unsigned char>(value >> (8 * i));
}

/// Gives the first Ogg page in `bytes` a fixed stream number and returns the page's size.
std::size_t RenumberPage(Bytes bytes) {
    constexpr std::size_t kStreamNumber = 14, kChecksum = 22, kHeaderSize = 27;
    const Bytes segments = bytes.subspan(kHeaderSize, bytes[kHeaderSize - 1]);
    // Header, segment table and the sizes listed in it: segments of 255 and 10 bytes make 27 + 2 +
    // 265 = 294. The sum starts from a size_t, so it does not wrap at 256.
    const Bytes page = bytes.first(std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size()));
    Store(page.subspan(kStreamNumber), 1);
    // The checksum is computed with its own field zeroed and after the new stream number is in
    // place.
    Store(page.subspan(kChecksum), 0);
    Store(page.subspan(kChecksum), PageChecksum(page));
    return page.size();
}

/// The encoder numbers each stream at random, which would make every run change every file.
void Renumber(const std::filesystem::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(stream), {});
    for (Bytes rest = bytes; !rest.empty();) rest = rest.subspan(RenumberPage(rest));
    // Page sizes do not change, so writing from the start replaces the whole file.
    stream.seekp(0);
    std::ranges::copy(bytes, std::ostreambuf_iterator<char>(stream));
    if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

// Expects at least one sample. The comparison below is strict, so a silent signal, with a floor of
// 0, is not trimmed away.
Sound Effect(std::string name, Signal signal, double decibels, double scale) {
    const double floor = Peak(signal) / 300;
    while (std::abs(signal.back()) < floor) signal.pop_back();

    const std::size_t fade = signal.size() / 10;
    for (std::size_t i = 0; i < fade; ++i) {
        // Runs backwards from the end: of 1000 samples the last becomes 0 and sample 900 keeps
        // 99%. Below ten samples `fade` is 0 and nothing is scaled.
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    return {std::move(name), {std::move(signal)}, decibels, scale};
}

// Uses one gain for all channels, the smallest that any of them allows, which keeps their balance.
// At -17 dB and scale 2 the target is 0.141 / 2 = 0.071, with peaks up to 0.25.
void SetLevel(Sound& sound) {
    const double loudness = std::pow(10, sound.decibels / 20) / sound.scale;
    const double peak = std::min(kPeakInMix / sound.scale, kPeakInFile);
    double gain = HUGE_VAL;
    for (const Signal& channel : sound.channels) {
        gain = std::min({gain, loudness / Loudness(channel), peak / Peak(channel)});
    }
    for (Signal& channel : sound.channels) {
        for (double& sample : channel) sample *= gain;
    }
}

void WriteOgg(const Sound& sound, const std::filesystem::path& file) {
    Encode(sound, file);
    Renumber(file);
}

}  // namespace zentrail::sounds
