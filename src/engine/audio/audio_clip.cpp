/*
 * Finds a sound's file and works out its length without decoding it. `OggSeconds` takes the sample
 * rate from the start of the file and the sample count from its last page, and divides;
 * `AudioClip::Seconds` keeps each length it finds under the clip's name.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/core/static.h"
#include "engine/storage/assets.h"

namespace zentrail {
namespace {

constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::streamoff kLargestPage = 65307;
constexpr std::size_t kSampleCountInPage = 6;
constexpr std::size_t kCodecInFile = 29;
constexpr std::size_t kSampleRateInFile = 40;

Static<std::map<std::string, double>> known_seconds;

std::string AssetOf(const AudioClip& clip) { return "sounds/" + clip.name + ".ogg"; }

/// Zeros stand in for what lies beyond the end of the file.
std::string ReadAt(std::ifstream& file, std::streamoff start, std::size_t size) {
    std::string bytes(size, '\0');
    // A read that ran past the end leaves the stream in a failed state, in which the next seek and
    // read would do nothing.
    file.clear();
    file.seekg(start).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

double LittleEndian(std::string_view bytes) {
    double value = 0;
    // Goes from the last byte to the first: 80 BB 00 00 in hex gives 187 * 256 + 128 = 48000.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value * 256 + static_cast<std::uint8_t>(*byte);
    return value;
}

}  // namespace

bool AudioClip::Exists() const { return Assets::Exists(AssetOf(*this)); }

std::filesystem::path AudioClip::File() const { return Assets::Path(AssetOf(*this)); }

double AudioClip::Seconds() const {
    if (name.empty()) return 0;
    if (const auto known = known_seconds->find(name); known != known_seconds->end()) return known->second;
    const std::optional<double> seconds = OggSeconds(File());
    if (!seconds) throw AssetError("{} is missing or is not Ogg Vorbis", AssetOf(*this));
    return (*known_seconds)[name] = *seconds;
}

std::optional<double> OggSeconds(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary | std::ios::ate);
    // A file that cannot be opened reports -1 and a short one less than a page, so the start is
    // held at 0.
    const std::streamoff tail_start = std::max<std::streamoff>(0, input.tellg() - kLargestPage);
    const double sample_rate = LittleEndian(ReadAt(input, kSampleRateInFile, 4));
    if (ReadAt(input, kCodecInFile, 6) != "vorbis" || sample_rate == 0) return std::nullopt;

    // The bytes added past the end are zeros. They keep the count's place inside the string even
    // for a mark at the very end, where `substr` would otherwise throw.
    const std::string tail = ReadAt(input, tail_start, kLargestPage + kSampleCountInPage);
    const std::size_t last_page = tail.rfind(kPageMark);
    if (last_page == std::string::npos) return std::nullopt;
    // A count of 96000 at a rate of 48000 gives 2 seconds.
    return LittleEndian(tail.substr(last_page + kSampleCountInPage, 8)) / sample_rate;
}

}  // namespace zentrail
