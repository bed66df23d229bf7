/*
 * Renders the sounds one family after another, and levels, writes and reports each before the
 * next, so that a failure part of the way leaves the earlier files in place and ends with code 1.
 */
#include <exception>

#include <fmt/format.h>

#include "sound.h"

namespace zentrail::sounds {
namespace {

void Report(const Sound& sound) {
    const Signal& signal = sound.channels.front();
    fmt::print("{:<20}{:6.2f} s   as played: {:5.1f} dB, peak {:.2f}\n", sound.name,
               static_cast<double>(signal.size()) / kSampleRate, 20 * std::log10(Loudness(signal) * sound.scale),
               Peak(signal) * sound.scale);
}

void MakeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (auto family : {MenuEffects, RaceEffects, EngineSounds, Music}) {
        for (Sound& sound : family()) {
            SetLevel(sound);
            WriteOgg(sound, folder / (sound.name + ".ogg"));
            Report(sound);
        }
    }
}

}  // namespace
}  // namespace zentrail::sounds

int main(int argc, char** argv) {
    // A leading dash is taken as a plea for help, so a folder with such a name must be given as
    // "./-name".
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: make-sounds DIR\nSynthesises every sound of the game into DIR (assets/sounds).\n");
        return 2;
    }
    try {
        zentrail::sounds::MakeSounds(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-sounds: {}\n", error.what());
        return 1;
    }
}
