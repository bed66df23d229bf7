#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zentrail {

/// A sound under assets/sounds, by its name without the ending; it is streamed from the file while it plays.
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;
    std::filesystem::path File() const;

    /// The length at pitch 1; 0 for a missing or damaged file, which is logged once.
    double Seconds() const;
};

/// The length of an Ogg Vorbis file from its first and last page alone, which is far quicker than starting a decoder.
std::optional<double> OggSeconds(const std::filesystem::path& file);

}  // namespace zentrail
