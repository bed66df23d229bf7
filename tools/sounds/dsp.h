#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace zentrail::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

/// One channel of samples at `kSampleRate`; full scale is 1.
using Signal = std::vector<double>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

/// Samples `wave(t)` in order, with t in seconds.
template <class Wave>
Signal Render(double seconds, Wave wave) {
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = wave(static_cast<double>(i) / kSampleRate);
    return signal;
}

inline double Sine(double hz, double t) { return std::sin(kTau * hz * t); }

/// Falls from 1 by a factor of e every `time` seconds.
inline double Decay(double t, double time) { return std::exp(-t / time); }

/// Rises to 1 over `attack`, holds until `length`, then falls to 0 over `release`.
double Gate(double t, double attack, double length, double release);

/// Slides from one frequency to another at an even musical pace as `progress` goes from 0 to 1.
double Glide(double from_hz, double to_hz, double progress);

/// A wave whose frequency may change with every sample; its edges are rounded so that they do not alias.
class Oscillator {
public:
    double Sine(double hz);
    double Saw(double hz);
    double Pulse(double hz, double width = 0.5);

private:
    void Advance(double hz);

    double phase_ = 0;
};

/// White noise from -1 to 1, the same on every run.
class Noise {
public:
    explicit Noise(unsigned seed = 1) : random_(seed) {}
    double operator()() { return static_cast<double>(random_()) / std::mt19937::max() * 2 - 1; }

private:
    std::mt19937 random_;
};

/// A two-pole filter whose cut-off may change with every sample; a `q` above 0.7 rings.
class Filter {
public:
    double Low(double input, double hz, double q = 0.7) { return Step(input, hz, q).low; }
    double Band(double input, double hz, double q = 1) { return Step(input, hz, q).band / q; }
    double High(double input, double hz, double q = 0.7) { return Step(input, hz, q).high; }

private:
    struct Outputs {
        double low, band, high;
    };
    Outputs Step(double input, double hz, double q);

    double band_ = 0;
    double low_ = 0;
};

/// Adds `part` at a time in seconds, lengthening `mix` as needed.
void Add(Signal& mix, const Signal& part, double at = 0, double gain = 1);

/// Cuts a signal to `length` samples and adds what was cut onto its start, so that tails ring on across a loop's seam.
Signal Wrap(const Signal& signal, std::size_t length);

/// The sound of a room answering `dry`, for about `seconds`; rooms of different `size` (near 1) make a stereo pair.
Signal Reverb(const Signal& dry, double seconds, double size = 1);

/// `dry` with a share of its reverb added.
Signal InRoom(Signal dry, double share = 0.25, double seconds = 0.7);

double Peak(const Signal& signal);

/// The RMS level of the loudest fifth of a second, with the deep bass discounted as the ear does.
double Loudness(const Signal& signal);

}  // namespace zentrail::sounds
