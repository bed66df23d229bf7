/*
 * Turns short texts into signals. Play and Accompany split a line into steps and share PlaySteps,
 * which finds how long each note is held and asks a lookup for its frequency: Play looks up note
 * names, Accompany degrees of the current chord. Beat reads one character for each step instead.
 * Grid alone decides when a step falls, so all parts on one grid keep together, swing included.
 */
#include "notation.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

namespace zentrail::sounds {
namespace {

using Words = std::vector<std::string_view>;

/// Notes end a little early, so that a repeated one is heard twice.
constexpr double kBreath = 0.02;

Words Split(std::string_view text, std::string_view separators = " |") {
    Words words;
    // At the last word `end` is npos: substr stops at the end of the text and the next search
    // finds nothing, which ends the loop. Runs of separators give no empty words.
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

/// Semitones from C up to the note or chord that `name` begins with.
int PitchClass(std::string_view name) {
    // The position of a letter is its semitone, with dots for the black keys: D is 2, F is 5, B is
    // 11.
    const auto letter = std::string_view("C.D.EF.G.A.B").find(name.front());
    if (letter == name.npos) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    return static_cast<int>(letter) + (name.substr(1).starts_with('#') ? 1 : 0);
}

// Semitone 9 of octave 4 is A at 440 Hz. Semitones past 11 simply run into the next octave.
double PitchHz(int semitone, int octave) { return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0); }

int Interval(std::string_view chord, std::string_view degree) {
    if (degree == "1") return 0;
    if (degree == "3") return chord.find('m') == chord.npos ? 4 : 3;
    if (degree == "5") return 7;
    // A chord without a seventh doubles its root an octave up instead, so one figure suits both
    // kinds.
    if (degree == "7") return chord.ends_with('7') ? 10 : 12;
    if (degree == "8") return 12;
    throw std::invalid_argument(fmt::format("\"{}\" is not a degree of a chord", degree));
}

/// Roots from G up drop an octave, which keeps neighbouring chords close together.
double DegreeHz(std::string_view chord, std::string_view degree, int octave) {
    const int root = PitchClass(chord);
    // The root alone decides, so a chord keeps its shape: in octave 3, B starts on B2 and its
    // fifth is F#3 above it.
    return PitchHz(root + Interval(chord, degree), root >= PitchClass("G") ? octave - 1 : octave);
}

Signal PlaySteps(Instrument instrument, Grid grid, const Words& steps,
                 const std::function<double(std::string_view)>& hz_of) {
    Signal line;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "-" || steps[step] == ".") continue;
        std::size_t end = step + 1;
        while (end < steps.size() && steps[end] == "-") ++end;

        // Measured on the grid, so swing counts: at 0.25 s and 0.28, a quaver on the beat lasts
        // 0.32 - 0.02 = 0.30 s and one off it 0.16 s.
        const double length = grid.TimeOf(end) - grid.TimeOf(step) - kBreath;
        const Words notes = Split(steps[step], "+");
        // Steps off the beat are softer, and the root keeps a chord about as loud as a single
        // note.
        const double gain = (step % 2 == 0 ? 1 : 0.88) / std::sqrt(notes.size());
        for (auto note : notes) Add(line, instrument(hz_of(note), length), grid.TimeOf(step), gain);
    }
    return line;
}

}  // namespace

double Hz(std::string_view note) { return PitchHz(PitchClass(note), note.back() - '0'); }

double Grid::TimeOf(std::size_t index) const {
    return step * (static_cast<double>(index) + (index % 2 == 0 ? 0 : swing));
}

Signal Play(Instrument instrument, Grid grid, std::string_view line) {
    return PlaySteps(instrument, grid, Split(line), Hz);
}

Signal Accompany(Instrument instrument, Grid grid, std::string_view chords, int octave, std::string_view figure) {
    const Words steps = Split(figure);
    Signal part;
    std::size_t bar = 0;
    for (auto chord : Split(chords)) {
        const auto hz_of = [&](std::string_view degree) { return DegreeHz(chord, degree, octave); };
        Add(part, PlaySteps(instrument, grid, steps, hz_of), grid.TimeOf(bar++ * steps.size()));
    }
    return part;
}

Signal Beat(const Signal& drum, Grid grid, std::string_view pattern, int repeats) {
    Signal part;
    for (std::size_t step = 0; step < pattern.size() * static_cast<std::size_t>(repeats); ++step) {
        const char hit = pattern[step % pattern.size()];
        // Any character but a dot strikes, so a pattern cannot hold spaces or bar marks.
        if (hit != '.') Add(part, drum, grid.TimeOf(step), hit == 'X' ? 1 : 0.5);
    }
    return part;
}

}  // namespace zentrail::sounds
