#include <array>
#include <functional>

#include "instruments.h"
#include "sound.h"

namespace zentrail::sounds {
namespace {

/// An engine at idle: cylinders firing in turn into an exhaust that rings. The game raises its pitch up to 2.4 times.
struct Motor {
    double firing_hz;
    std::vector<double> cylinders;  ///< The strength of each firing in a cycle; uneven ones burble.
    double lope;                    ///< How late every second firing comes, as a share of the gap.
    double pipe_hz;                 ///< The exhaust's lowest resonance.
    double rasp;                    ///< Noise in each firing, 0 to 1.
    double drive;                   ///< Overdrive: 1 is clean, 4 snarls.
    double whine_hz = 0;            ///< A supercharger or turbo; a whole number, so that it loops.
};

const Motor kSaloon{52, {1, 0.8, 0.92, 0.74}, 0.02, 170, 0.25, 1.4};
const Motor kBuggy{46, {1, 0.55, 0.9, 0.7}, 0.16, 260, 0.45, 1.8};
const Motor kPickup{38, {1, 0.7, 0.85, 0.95, 0.6, 0.8}, 0.04, 135, 0.65, 1.3};
const Motor kRally{70, {1, 0.9, 0.65, 0.95}, 0.08, 290, 0.55, 2.8, 980};
const Motor kPolice{64, {1, 0.85, 0.9, 0.75, 0.95, 0.8, 0.9, 0.85}, 0.01, 190, 0.15, 1.6};
const Motor kRoar{86, {1, 0.8, 0.95, 0.7, 0.9}, 0.02, 240, 0.3, 3.6};
const Motor kHotRod{48, {1, 0.45, 0.9, 1, 0.4, 0.85, 0.6, 0.95}, 0.22, 205, 0.4, 3, 620};
const Motor kMuscle{56, {1, 0.5, 0.6, 1, 0.55, 0.95, 0.9, 0.5}, 0.1, 130, 0.25, 2.4};
const Motor kMonster{42, {1, 0.6, 0.95, 0.5, 0.7, 1, 0.55, 0.85}, 0.12, 112, 0.5, 3.6, 410};
const Motor kBigMonster{31, {1, 0.75, 0.9, 0.6, 0.95, 0.7}, 0.06, 88, 0.6, 3.8, 730};

constexpr double kLoopSeconds = 2;

/// The pressure from `count` firings; `gap(t)` is the time from one to the next.
Signal Firings(const Motor& motor, std::size_t count, const std::function<double(double)>& gap) {
    Noise noise(static_cast<unsigned>(motor.pipe_hz));
    const auto puff = [&](double t) {
        return t / 0.0006 * Decay(t, 0.0006) * 2.7 + motor.rasp * noise() * Decay(t, 0.005);
    };
    Signal pressure;
    double time = 0;
    for (std::size_t firing = 0; firing < count; ++firing) {
        const double late = (firing % 2 == 0 ? 0 : motor.lope) + 0.02 * (1 + noise());
        const double strength = motor.cylinders[firing % motor.cylinders.size()] * (1 + 0.12 * noise());
        Add(pressure, Render(0.03, puff), time + late * gap(time), strength);
        time += gap(time);
    }
    return pressure;
}

Signal Exhaust(const Motor& motor, Signal pressure) {
    std::array<Filter, 4> pipe;
    Filter muffler, offset;
    for (double& sample : pressure) {
        const double ring =
            1.8 * pipe[0].Band(sample, motor.firing_hz * 1.5, 1.2) + 3 * pipe[1].Band(sample, motor.pipe_hz, 3) +
            2.4 * pipe[2].Band(sample, motor.pipe_hz * 2.7, 3) + 1.8 * pipe[3].Band(sample, motor.pipe_hz * 5.9, 1.5);
        sample = offset.High(muffler.Low(std::tanh(motor.drive * ring), 2400), 30);
    }
    return pressure;
}

Sound Loop(std::string name, const Motor& motor, double volume) {
    const std::size_t length = SampleCount(kLoopSeconds);
    const std::size_t cycle = motor.cylinders.size();
    const std::size_t count = static_cast<std::size_t>(motor.firing_hz * kLoopSeconds) / cycle * cycle;
    const double gap = kLoopSeconds / static_cast<double>(count);
    const Signal turn = Wrap(Firings(motor, count, [gap](double) { return gap; }), length);

    // The first turn only sets the exhaust ringing, so that the second begins as it ends.
    Signal pressure = turn;
    Add(pressure, turn, kLoopSeconds);
    Signal loop = Exhaust(motor, pressure);
    loop.erase(loop.begin(), loop.begin() + std::ssize(turn));
    Add(loop, Render(kLoopSeconds, [&](double t) { return Sine(motor.whine_hz, t); }), 0, 0.07 * Loudness(loop));

    // Coding errors differ at the two ends of a file, and under so steady a sound the step would tick.
    return {.name = std::move(name), .channels = {loop}, .decibels = -24, .scale = volume, .compression = 0};
}

Signal Starter(double seconds, double turns_hz) {
    Oscillator gear;
    Noise noise(8);
    Filter housing;
    return Render(seconds + 0.08, [&](double t) {
        const double strain = Sine(turns_hz, t);
        const double grind = gear.Saw(150 + 32 * strain) + 0.5 * noise();
        return housing.Band(grind, 950 + 250 * strain, 1.2) * (1 + 0.7 * strain) * Gate(t, 0.02, seconds, 0.08);
    });
}

/// The starter turns for `cranking` seconds, the engine catches and is revved at each of `blips`. The game cuts it at 2
/// s.
Signal Start(const Motor& motor, double cranking, double turns_hz, const std::vector<double>& blips) {
    const auto throttle = [&](double t) {
        double open = 0;
        for (double blip : blips) open += Gate(t - blip, 0.18, 0.2, 0.55);
        return open;
    };
    const auto gap = [&](double t) { return 1 / (motor.firing_hz * (0.8 + 1.7 * throttle(t))); };
    const double running = 1.9 - cranking;
    const Signal engine = Exhaust(motor, Firings(motor, 400, gap));
    const auto swell = [&](double t) {
        return engine[SampleCount(t)] * (0.6 + 0.4 * throttle(t)) * Gate(t, 0.03, running - 0.5, 0.5);
    };
    Signal start = Metal(800, 0.01);
    Add(start, Starter(cranking, turns_hz), 0.03, 0.7);
    Add(start, Render(running, swell), cranking);
    return start;
}

}  // namespace

std::vector<Sound> EngineSounds() {
    return {
        Loop("engine-buggy", kBuggy, 0.3),
        Loop("engine-pickup", kPickup, 0.3),
        Loop("engine-rally", kRally, 0.3),
        Loop("engine-bigmonster", kBigMonster, 0.45),
        Loop("Engine Sound", kSaloon, 0.6),
        Loop("engine-police", kPolice, 0.6),
        Loop("engine-roar", kRoar, 0.6),
        Loop("engine-hotrod", kHotRod, 0.6),
        Loop("engine-monster", kMonster, 0.9),
        Loop("engine-muscle", kMuscle, 0.9),
        Effect("car_start_1", Start(kMuscle, 0.55, 8, {0.05}), -17),
        Effect("car_start_2", Start(kRally, 0.35, 11, {0, 0.6}), -17),
    };
}

}  // namespace zentrail::sounds
