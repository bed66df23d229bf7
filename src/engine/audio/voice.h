#pragma once

#include <atomic>
#include <filesystem>

namespace zentrail {

/// One playing of a sound file: the game turns these knobs and the audio thread follows them.
struct Voice {
    explicit Voice(std::filesystem::path sound_file) : file(std::move(sound_file)) {}

    const std::filesystem::path file;
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};

}  // namespace zentrail
