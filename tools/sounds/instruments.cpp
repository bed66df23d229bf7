/*
 * Makes each note and drum hit by rendering a formula of time into samples. Struck bodies are sums
 * of fading sines, sustained voices send oscillators through filters, and drums add noise.
 * Oscillators, noise and filters carry state from one sample to the next, so the formulas rely on
 * Render calling them in order of time, and each call builds its own set so that notes do not
 * disturb one another. Where a Gate closes a sound, the rendered time is its length plus its
 * release, so the last sample lands near silence.
 */
#include "instruments.h"

#include <algorithm>
#include <array>

namespace zentrail::sounds {
namespace {

/// One ringing mode of a struck body; the ratio and the ring are relative to the lowest mode's.
struct Partial {
    double ratio, gain, ring;
};

// By 5 * `ring` the lowest mode has fallen to e^-5, under 1%, and the gate fades out the rest.
Signal Strike(double hz, double ring, std::initializer_list<Partial> partials) {
    return Render(6 * ring, [&](double t) {
        double sum = 0;
        for (const Partial& partial : partials) {
            // A sine above half the sample rate, 22050 Hz, would fold back as a false lower tone;
            // this limit stays well below. The bell's top partial sounds at E7 (2637 * 5.43 =
            // 14319 Hz) but is dropped at G7 (17028 Hz).
            if (hz * partial.ratio > 15000) continue;
            sum += partial.gain * Sine(hz * partial.ratio, t) * Decay(t, ring * partial.ring);
        }
        return sum * Gate(t, 0.001, 5 * ring, ring);
    });
}

/// A frequency factor that starts to waver once the note has settled.
double Vibrato(double t, double depth) { return 1 + depth * std::clamp(t / 0.15 - 1, 0.0, 1.0) * Sine(5.6, t); }

}  // namespace

// The held length only sets how long the bell rings and never damps it: 0.07 s gives a ring of
// 0.088 s and a signal of 0.53 s, which overlaps the notes after it.
Signal Bell(double hz, double length) {
    return Strike(hz, 0.06 + 0.4 * length, {{1, 0.7, 1}, {2, 0.25, 0.6}, {3.01, 0.14, 0.35}, {5.43, 0.08, 0.15}});
}

Signal Marimba(double hz, double length) {
    return Strike(hz, 0.1 + 0.2 * length, {{1, 0.85, 1}, {2, 0.1, 0.5}, {4, 0.3, 0.22}, {9.8, 0.08, 0.06}});
}

Signal Whistle(double hz, double length) {
    Oscillator tone, overtone;
    Noise noise;
    Filter breath;
    return Render(length + 0.08, [&](double t) {
        const double pitch = hz * Vibrato(t, 0.008) * (1 - 0.03 * Decay(t, 0.025));
        const double voice = tone.Sine(pitch) + 0.14 * overtone.Sine(2 * pitch) + 0.2 * breath.Band(noise(), 2 * hz, 4);
        return 0.6 * voice * Gate(t, 0.025, length, 0.08);
    });
}

Signal Brass(double hz, double length) {
    Oscillator first, second;
    Filter bell;
    return Render(length + 0.12, [&](double t) {
        const double pitch = hz * Vibrato(t, 0.005) * (1 - 0.025 * Decay(t, 0.02));
        // `blow` sets both loudness and cut-off, so the note grows brighter as it swells and
        // duller as it dies.
        const double blow = Gate(t, 0.03, length, 0.12) * (0.7 + 0.3 * Decay(t, 0.15));
        const double buzz = first.Saw(pitch) + 0.45 * second.Saw(pitch * 1.004);
        return 0.6 * blow * bell.Low(buzz, hz + 3600 * blow, 1);
    });
}

Signal Lead(double hz, double length) {
    Oscillator pulse, saw;
    Filter tone;
    return Render(length + 0.06, [&](double t) {
        const double pitch = hz * Vibrato(t, 0.007);
        const double wave = 0.5 * pulse.Pulse(pitch, 0.42 + 0.06 * Sine(1.3, t)) + 0.25 * saw.Saw(pitch * 1.005);
        const double level = Gate(t, 0.006, length, 0.06) * (0.7 + 0.3 * Decay(t, 0.1));
        return level * tone.Low(wave, 2600 + 3000 * Decay(t, 0.12));
    });
}

Signal Pluck(double hz, double length) {
    Oscillator string;
    Filter body;
    return Render(length + 0.07, [&](double t) {
        const double tone = body.Low(string.Pulse(hz, 0.3), 1.5 * hz + 4200 * Decay(t, 0.06), 1.1);
        return 0.7 * tone * Decay(t, 0.22) * Gate(t, 0.002, length, 0.07);
    });
}

Signal Keys(double hz, double length) {
    return Render(length + 0.15, [&](double t) {
        // This shifts the phase of the sine below. Its depth falls from 1.8 to 0.5, so a bright
        // attack mellows while the pitch stays put.
        const double bark = (0.5 + 1.3 * Decay(t, 0.25)) * Sine(hz, t);
        return 0.7 * std::sin(kTau * hz * t + bark) * Decay(t, 1.1) * Gate(t, 0.004, length, 0.15);
    });
}

Signal Pad(double hz, double length) {
    std::array<Oscillator, 3> saws;
    Filter veil;
    return Render(length + 0.35, [&](double t) {
        const double chorus = saws[0].Saw(hz * 0.995) + saws[1].Saw(hz) + saws[2].Saw(hz * 1.0043);
        return 0.4 * veil.Low(chorus, 1900) * Gate(t, 0.12, length, 0.35);
    });
}

Signal PowerChord(double hz, double length) {
    std::array<Oscillator, 3> strings;
    Filter palm, cabinet, thin;
    // Short notes are muted. At 150 beats a minute a quaver lasts 0.2 - 0.02 = 0.18 s and is
    // choked, while one held for two lasts 0.38 s and rings.
    const double ring = length < 0.25 ? 0.06 : 0.7;
    return Render(length + 0.04, [&](double t) {
        const double chord = strings[0].Saw(hz) + strings[1].Saw(hz * 1.498) + 0.6 * strings[2].Saw(hz * 2.003);
        // The fade comes before tanh, so the distortion holds the level up while the chord dies:
        // an input of 1 gives 1.00 and one of 0.4 still gives 0.96.
        const double driven = std::tanh(5 * palm.Low(chord, 400 + 2200 * Decay(t, ring)) * Decay(t, 2 * ring));
        return 0.7 * thin.High(cabinet.Low(driven, 3000, 0.9), 150) * Gate(t, 0.003, length, 0.04);
    });
}

Signal RoundBass(double hz, double length) {
    return Render(length + 0.05, [&](double t) {
        const double string =
            Sine(hz, t) + 0.55 * Sine(2 * hz, t) * Decay(t, 0.3) + 0.3 * Sine(3 * hz, t) * Decay(t, 0.12);
        return std::tanh(1.2 * string) * Decay(t, 0.7) * Gate(t, 0.005, length, 0.05);
    });
}

Signal DrivingBass(double hz, double length) {
    Oscillator saw;
    Filter tone;
    return Render(length + 0.02, [&](double t) {
        const double growl = tone.Low(saw.Saw(hz), 380 + 1300 * Decay(t, 0.06), 1.4);
        return (0.7 * growl + 0.4 * Sine(hz, t)) * Gate(t, 0.004, length, 0.02);
    });
}

Signal Kick() { return Thud(52, 0.07); }

Signal Snare() {
    Noise noise(2);
    Filter wires;
    return Render(0.3, [&](double t) {
        const double skin = (0.6 * Sine(190, t) + 0.3 * Sine(335, t)) * Decay(t, 0.035);
        return (skin + 1.2 * wires.Band(noise(), 3400, 0.5) * Decay(t, 0.055)) * Gate(t, 0.001, 0.25, 0.05);
    });
}

Signal Clap() {
    Noise noise(3);
    Filter hands;
    return Render(0.25, [&](double t) {
        // Two slaps 10 ms apart, then a third with a longer tail. At 13 ms, fmod gives 3 ms into
        // the second.
        const double slaps = t < 0.02 ? Decay(std::fmod(t, 0.01), 0.004) : Decay(t - 0.02, 0.035);
        return 3 * hands.Band(noise(), 1400, 1.3) * slaps * Gate(t, 0.001, 0.2, 0.05);
    });
}

Signal Cymbal(double ring) {
    Noise noise(4);
    Filter thin, soft;
    return Render(5 * ring, [&](double t) {
        // The three sines multiply into tones at 649, 2271, 6989 and 8611 Hz, which share no
        // simple pitch; the high-pass then favours the upper two.
        const double shimmer = noise() + 0.3 * Sine(3170, t) * Sine(4630, t) * Sine(811, t);
        return soft.Low(thin.High(shimmer, 6000), 12000) * Decay(t, ring) * Gate(t, 0.001, 4 * ring, ring);
    });
}

Signal Metal(double hz, double ring) {
    return Strike(hz, ring, {{1, 0.4, 1}, {1.59, 0.3, 0.8}, {2.31, 0.25, 0.7}, {2.92, 0.18, 0.5}, {4.17, 0.12, 0.35}});
}

Signal Thud(double hz, double ring) {
    Oscillator skin;
    Noise noise(5);
    Filter knock;
    return Render(5 * ring, [&](double t) {
        // The pitch starts at 3.2 times `hz`, 166 Hz for the kick's 52. Such a slide needs the
        // oscillator's running phase.
        const double body = std::tanh(1.8 * skin.Sine(hz * (1 + 2.2 * Decay(t, 0.022))) * Decay(t, ring));
        return (body + knock.Low(noise(), 1800) * Decay(t, ring / 6)) * Gate(t, 0.001, 4 * ring, ring);
    });
}

Signal Whoosh(double from_hz, double to_hz, double length) {
    Noise noise(6);
    Filter band, soft;
    return Render(length, [&](double t) {
        const double hz = Glide(from_hz, to_hz, t / length);
        // The squared half-wave is 0 at both ends and 1 in the middle, so no gate is needed.
        return 3 * soft.Low(band.Band(noise(), hz, 2), 2 * hz) * std::pow(Sine(0.5 / length, t), 2);
    });
}

}  // namespace zentrail::sounds
