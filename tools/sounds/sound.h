#pragma once

#include <filesystem>
#include <string>

#include "dsp.h"

namespace zentrail::sounds {

/// A finished sound and its place in the game's mix.
struct Sound {
    std::string name;
    std::vector<Signal> channels;
    double decibels;   ///< The `Loudness` at which the player should hear it: about -17 for an event, -24 for music.
    double scale = 1;  ///< The greatest volume at which the game plays it; the file is quieter or louder to match.
    double compression = 0.5;  ///< From 0, the most faithful, to 1, the smallest file.
};

std::vector<Sound> MenuEffects();
std::vector<Sound> RaceEffects();
std::vector<Sound> EngineSounds();
std::vector<Sound> Music();

/// A mono sound that plays once, cut and faded where its tail is no longer heard.
Sound Effect(std::string name, Signal signal, double decibels, double scale = 1);

/// Brings a sound to its level in the mix, or as near as its peaks allow.
void SetLevel(Sound& sound);

/// Writes Ogg Vorbis; the same sound always gives the same bytes.
void WriteOgg(const Sound& sound, const std::filesystem::path& file);

}  // namespace zentrail::sounds
