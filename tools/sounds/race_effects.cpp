/*
 * Synthesises the race sounds in code, with no recorded samples. Small voice functions compute a
 * sample from the time t through Render, and layers are mixed with Add at a start time in seconds
 * and a gain. Tuned parts go through Play, which takes the local voices MutedBrass and Shout in
 * the same way as Bell or Brass. RaceEffects builds everything and attaches a name, a loudness and
 * sometimes a scale to each result; these are recorded there, while SetLevel applies them.
 */
#include <array>

#include "notation.h"
#include "sound.h"

namespace zentrail::sounds {
namespace {

/// What a wreck is made of: a blow, crumpling panels, and loose parts that rattle away.
struct Wreck {
    // The two crumpling layers share panel_hz, while debris_hz tunes the loose parts.
    double thud_hz;
    double panel_hz;
    double debris_hz;
    int pieces;
    double bounce;  ///< Seconds until the car lands a second time.
};

// Two filters run side by side on separate draws of noise: the slow one, folded positive by abs,
// becomes an uneven loudness for the other. The tanh holds the product between -1 and 1 before the
// final decay, so strong crackles flatten instead of spiking.
Signal Crumple(double hz) {
    Noise noise(static_cast<unsigned>(hz));
    Filter panel, creases;
    return Render(0.6, [&](double t) {
        const double crackle = std::abs(12 * creases.Low(noise(), 90));
        return std::tanh(8 * crackle * panel.Band(noise(), hz * (2 + 3 * Decay(t, 0.06)), 0.8)) * Decay(t, 0.11);
    });
}

// Builds one blow from three layers, reuses it for the second landing, then scatters the debris
// over it.
Signal Crash(const Wreck& wreck) {
    Signal blow = Thud(wreck.thud_hz, 0.1);
    Add(blow, Crumple(wreck.panel_hz), 0, 0.9);
    Add(blow, Metal(wreck.panel_hz, 0.12), 0.004, 0.6);

    // Copied so that `blow` stays as it was: it is added again at `bounce`, more quietly, while
    // `crash` grows.
    Signal crash = blow;
    Add(crash, blow, wreck.bounce, 0.35);
    Noise chance(static_cast<unsigned>(wreck.pieces));
    for (int piece = 0; piece < wreck.pieces; ++piece) {
        // Spreads the pieces evenly and then shifts each a little. With 12 pieces the last one
        // lies at 0.1 + 0.75 * 11 / 12 = 0.79 s before its shift. The multiplication by 0.75 comes
        // first on purpose: `piece / wreck.pieces` alone is an integer division and would give 0
        // each time.
        const double at = 0.1 + 0.75 * piece / wreck.pieces + 0.025 * chance();
        Add(crash, Metal(wreck.debris_hz * std::exp2(0.6 * chance()), 0.025), at, 0.55 * Decay(at, 0.45));
    }
    // Rounds off the peaks where layers pile up, so the mix enters the room within -1 and 1.
    for (double& sample : crash) sample = std::tanh(1.2 * sample);
    return InRoom(crash, 0.15);
}

// The 0.04 s added to the length is the release given to Gate; change both together or the end is
// cut off.
Signal Beep(double hz, double length) {
    return Render(length + 0.04, [&](double t) {
        return (Sine(hz, t) + 0.2 * Sine(2 * hz, t) + 0.15 * Sine(3 * hz, t)) * Gate(t, 0.004, length, 0.04);
    });
}

/// A can's clunk, rising glugs, and a chime for the full tank.
Signal Refuel() {
    // The clunk is the base that the glugs and the chime are laid on.
    Signal refuel = Metal(420, 0.03);
    for (int glug = 0; glug < 5; ++glug) {
        Oscillator bubble;
        // Each glug starts 17% higher than the one before, from 230 Hz to about 431 Hz for the
        // fifth, and glides up an octave. They start 0.075 s apart but last 0.1 s, so neighbours
        // overlap.
        const double hz = 230 * std::pow(1.17, glug);
        const auto wave = [&](double t) {
            return bubble.Sine(Glide(hz, 2 * hz, t / 0.09)) * Gate(t, 0.008, 0.02, 0.08);
        };
        Add(refuel, Render(0.1, wave), 0.03 + 0.075 * glug);
    }
    // Comes in at 0.42 s, just before the last glug ends at 0.33 + 0.1 = 0.43 s.
    Add(refuel, Play(Bell, {0.1}, "G5+D6 - -"), 0.42, 0.7);
    return InRoom(refuel, 0.15);
}

// Mixes hiss, roar and whine under one envelope, whose 0.55 and 1.25 s add up to the 1.8 s
// rendered. The whine uses an Oscillator because its pitch moves: it is handed only the current
// frequency and carries its own phase from sample to sample.
Signal Nitro() {
    Noise noise(7);
    Filter jet, soft, flame;
    Oscillator turbine;
    Signal nitro = Render(1.8, [&](double t) {
        const double hiss = soft.Low(jet.Band(noise(), Glide(3600, 700, t / 1.8)), 6000);
        const double roar = flame.Low(noise(), 320, 1.5) * (1 + 0.4 * Sine(27, t));
        const double whine = turbine.Sine(Glide(420, 1500, t / 1.2));
        return (1.4 * hiss + 3 * roar + 0.07 * whine) * Gate(t, 0.03, 0.55, 1.25);
    });
    Add(nitro, Thud(65, 0.07), 0, 0.7);
    return nitro;
}

// Three quick flaps 0.05 s apart, with the tune starting on its own slower grid during the first.
Signal Flag() {
    Signal flag = Beat(Whoosh(900, 500, 0.06), {0.05}, "Xxx");
    Add(flag, Play(Marimba, {0.08}, "D5 G5 B5+D6 - -"), 0.03);
    return InRoom(flag);
}

/// A rising phrase with bells on top.
Signal Cheer(Instrument instrument, double step, std::string_view phrase) {
    Signal cheer = Play(instrument, {step}, phrase);
    Add(cheer, Play(Bell, {step}, phrase), 0, 0.45);
    Add(cheer, Whoosh(2500, 8000, 0.45), 0, 0.06);
    return InRoom(cheer, 0.3);
}

// The overtone needs an oscillator of its own, since it advances twice as fast as the tone. The
// pitch wavers by 1.2% eight times a second.
Signal SlideWhistle(double from_hz, double to_hz, double length) {
    Oscillator tone, overtone;
    return Render(length + 0.1, [&](double t) {
        const double hz = Glide(from_hz, to_hz, t / 0.14) * (1 + 0.012 * Sine(8, t));
        return (tone.Sine(hz) + 0.2 * overtone.Sine(2 * hz)) * Gate(t, 0.03, length, 0.1);
    });
}

// The first whistle lasts 0.14 + 0.1 = 0.24 s and the second starts at 0.23 s, so the two calls
// join without a gap.
Signal Woohoo() {
    Signal woohoo = SlideWhistle(Hz("D5"), Hz("B5"), 0.14);
    Add(woohoo, SlideWhistle(Hz("G5"), Hz("E6"), 0.3), 0.23);
    Add(woohoo, Play(Bell, {0.06}, "G6 B6 E7 - -"), 0.38, 0.3);
    return InRoom(woohoo, 0.3);
}

/// A trumpet behind a mute that opens and closes once.
Signal MutedBrass(double hz, double length) {
    Oscillator lips;
    Filter mute;
    return Render(length + 0.08, [&](double t) {
        // Half a sine cycle spans the whole note, so the mute goes from closed to open and back
        // whatever the length. For a length of 0.42 s that is 1 Hz, fully open at 0.25 s.
        const double open = std::pow(Sine(0.5 / (length + 0.08), t), 2);
        // The vibrato is multiplied by t, so short notes stay almost straight and long ones waver
        // more.
        const double pitch = hz * (1 - 0.06 * Decay(t, 0.05) + 0.03 * t * Sine(6, t));
        return 0.6 * mute.Low(lips.Saw(pitch), Glide(1.3 * hz, 6 * hz, open), 3) * Gate(t, 0.02, length, 0.08);
    });
}

/// A man calling "yeah": a buzz through three resonances that move from "ee" to "ah".
Signal Shout(double hz, double length) {
    Oscillator cords;
    Noise breath(static_cast<unsigned>(hz));
    std::array<Filter, 3> mouth;
    return Render(length + 0.2, [&](double t) {
        // The pitch rises from 0.85 to 1.1 times `hz` by the middle and falls back. Buzz and
        // breath are summed first, so both take on the same vowel.
        const double buzz = cords.Saw(hz * (0.85 + 0.25 * Sine(0.5 / (length + 0.2), t))) + 0.2 * breath();
        const double voice = mouth[0].Band(buzz, Glide(300, 720, t / 0.16), 6) +
                             0.8 * mouth[1].Band(buzz, Glide(2200, 1450, t / 0.35), 9) +
                             0.5 * mouth[2].Band(buzz, 2600, 10);
        return voice * Gate(t, 0.05, length, 0.2);
    });
}

// All parts are laid out on one grid, so a new step changes the tempo of the whole jingle.
Signal Success() {
    const Grid grid{0.115};
    Signal jingle = Play(Brass, grid, "B4+D5 . B4+D5 D5+G5 - G5+B5 E5+C6 - G5+B5 F#5+A5 - A5+D6 G5+B5+D6 - - - - - -");
    Add(jingle, Play(DrivingBass, grid, "G2 - - G2 - - C3 - - D3 - - G2 - - - - - -"), 0, 0.4);
    Add(jingle, Beat(Snare(), grid, "X.xX..X..XxxX"), 0, 0.3);
    // Step 12 is where the final chord, the last bass note and the last drum hit fall, at 1.38 s.
    // The bells follow one step later at double speed. Adding or removing steps before the chord
    // means changing both indices.
    Add(jingle, Cymbal(0.35), grid.TimeOf(12), 0.3);
    Add(jingle, Play(Bell, {grid.step / 2}, "G6 B6 D7 G7 - - -"), grid.TimeOf(13), 0.3);
    return InRoom(jingle, 0.3, 1.1);
}

// Melody and chords change together on every second step and settle on the last chord at step 6;
// keep both lines equally long when editing.
Signal Failure() {
    const Grid grid{0.14};
    Signal jingle = Play(MutedBrass, grid, "B4 - G4 - F#4 - E4 - - - - -");
    Add(jingle, Play(Keys, grid, "E3+G3 - C3+E3 - B2+D#3 - E2+B2+G3 - - - - -"), 0, 0.5);
    return InRoom(jingle);
}

}  // namespace

// After the signal come the decibels and, where given, the scale, which is otherwise 1. A scale of
// 2 halves the level stored in the file, because the game may play that sound at up to twice the
// volume.
std::vector<Sound> RaceEffects() {
    return {
        Effect("coin_play", Play(Bell, {0.05}, "D6 A6 - -"), -20),
        Effect("refuel", Refuel(), -17, 2),
        Effect("no2", Nitro(), -17, 1.5),
        Effect("flag", Flag(), -17),
        Effect("beep", Beat(Beep(Hz("B5"), 0.06), {0.13}, "XX"), -20),
        Effect("beep0", InRoom(Beep(Hz("E5"), 0.2), 0.12, 0.4), -18),
        Effect("crash", Crash({.thud_hz = 58, .panel_hz = 240, .debris_hz = 900, .pieces = 12, .bounce = 0.27}), -15,
               2),
        Effect("crash1", Crash({.thud_hz = 70, .panel_hz = 380, .debris_hz = 3400, .pieces = 26, .bounce = 0.19}), -15,
               2),
        Effect("crash2", Crash({.thud_hz = 48, .panel_hz = 170, .debris_hz = 560, .pieces = 8, .bounce = 0.38}), -15),
        Effect("crash3", Crash({.thud_hz = 84, .panel_hz = 520, .debris_hz = 1500, .pieces = 17, .bounce = 0.13}), -15),
        Effect("great", Cheer(Brass, 0.09, "B4+D5 D5+G5+B5 - - -"), -17),
        Effect("amazing", Cheer(Marimba, 0.05, "G4 B4 D5 G5 A5 B5 D6+G6 - - - - -"), -17),
        Effect("awasome", Cheer(Lead, 0.08, "E5 G5 A5 . G5+B5+E6 - - -"), -17),
        Effect("wow", Cheer(MutedBrass, 0.09, "E4+B4 G4+D5+G5 - - - -"), -17),
        Effect("woohoo", Woohoo(), -17),
        Effect("win_male", InRoom(Play(Shout, {0.55}, "D3+G3+B3"), 0.35), -17),
        Effect("success", Success(), -16),
        Effect("failure", Failure(), -17, 2),
    };
}

}  // namespace zentrail::sounds
