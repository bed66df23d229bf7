/*
 * Makes and shapes sounds one sample at a time. Oscillators and filters carry state from call to
 * call, so each voice needs its own and must call it once for every sample. The functions on whole
 * signals build on them, up to `Reverb`, which adds up parallel combs, sends the sum through
 * diffusers in series and cuts the bass.
 */
#include "dsp.h"

#include <algorithm>

namespace zentrail::sounds {
namespace {

/// A falling ramp's value at `phase`, with its jump spread over the two nearest samples.
double SmoothSaw(double phase, double step) {
    const double ramp = 1 - 2 * phase;
    // At phase 0 the ramp is 1 and the correction 1; just before phase 1 they are -1 and 1. Both
    // sides meet at 0, which softens the jump and its aliasing.
    if (phase < step) return ramp - std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp + std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

/// Echoes that repeat every `delay` seconds, duller each time, and fall by 60 dB in `seconds`.
Signal Comb(const Signal& dry, double delay, double seconds) {
    const std::size_t lag = SampleCount(delay);
    // With a delay of 0.05 s and a fall of 1 s, 20 rounds must multiply to 0.001, so each keeps
    // about 0.71.
    const double feedback = std::pow(0.001, delay / seconds);
    Signal wet(dry.size() + SampleCount(seconds));
    double dulled = 0;
    for (std::size_t i = lag; i < wet.size(); ++i) {
        const double input = i - lag < dry.size() ? dry[i - lag] : 0;
        dulled = std::lerp(dulled, input + feedback * wet[i - lag], 0.55);
        wet[i] = dulled;
    }
    return wet;
}

/// Smears echoes in time without colouring them.
Signal Diffuse(const Signal& input, double delay) {
    const std::size_t lag = SampleCount(delay);
    Signal output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        output[i] = -0.6 * input[i] + (i < lag ? 0 : input[i - lag] + 0.6 * output[i - lag]);
    }
    return output;
}

}  // namespace

double Gate(double t, double attack, double length, double release) {
    // With a length of 1 and a release of 0.5, `fall` is 0.5 at 1.25 s and the gate a quarter
    // open.
    const double fall = std::clamp(1 - (t - length) / release, 0.0, 1.0);
    return std::clamp(t / attack, 0.0, 1.0) * fall * fall;
}

// Moves by equal ratios: halfway from 100 to 400 Hz is 200 Hz. Both ends must be above zero.
double Glide(double from_hz, double to_hz, double progress) {
    return from_hz * std::pow(to_hz / from_hz, std::clamp(progress, 0.0, 1.0));
}

double Oscillator::Sine(double hz) {
    Advance(hz);
    return std::sin(kTau * phase_);
}

double Oscillator::Saw(double hz) {
    Advance(hz);
    return SmoothSaw(phase_, hz / kSampleRate);
}

double Oscillator::Pulse(double hz, double width) {
    const double saw = Saw(hz);
    // Two shifted saws leave a pulse between 2 * width and 2 * width - 2, so a width of 0.25
    // swings from 0.5 to -1.5 and still averages zero.
    return saw - SmoothSaw(std::fmod(phase_ + width, 1), hz / kSampleRate);
}

void Oscillator::Advance(double hz) { phase_ = std::fmod(phase_ + hz / kSampleRate, 1); }

Filter::Outputs Filter::Step(double input, double hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the frequency stops at 0.45
    // of it.
    const double g = std::tan(kTau / 2 * std::min(hz / kSampleRate, 0.45));
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
    const double low = low_ + g * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, band, input - band / q - low};
}

void Add(Signal& mix, const Signal& part, double at, double gain) {
    const std::size_t start = SampleCount(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

Signal Wrap(const Signal& signal, std::size_t length) {
    Signal loop(length);
    // What rings on past the end is added to the start, so that the loop closes without a gap.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

Signal Reverb(const Signal& dry, double seconds, double size) {
    Signal wet;
    // Unrelated delays keep the echoes from falling together into one audible beat.
    for (double delay : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
        Add(wet, Comb(dry, delay * size, seconds), 0, 0.25);
    }
    for (double delay : {0.0123, 0.0051, 0.0017}) wet = Diffuse(wet, delay * size);
    Filter rumble;
    for (double& sample : wet) sample = rumble.High(sample, 220);
    return wet;
}

Signal InRoom(Signal dry, double share, double seconds) {
    Add(dry, Reverb(dry, seconds), 0, share);
    return dry;
}

double Peak(const Signal& signal) {
    double peak = 0;
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Signal& signal) {
    const std::size_t window = SampleCount(0.2);
    Filter bass;
    Signal energy;
    double sum = 0;
    double loudest = 0;
    for (double sample : signal) {
        sum += energy.emplace_back(std::pow(bass.High(sample, 90, 0.5), 2));
        // Drops the sample that has just left the window, so `sum` covers the last 0.2 s without
        // adding them up anew.
        if (energy.size() > window) sum -= energy[energy.size() - window - 1];
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even for a shorter signal, which therefore measures quieter.
    return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace zentrail::sounds
