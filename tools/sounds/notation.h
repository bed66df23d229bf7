#pragma once

#include <string_view>

#include "instruments.h"

namespace zentrail::sounds {

/// The frequency of a note name such as "A4" (440) or "F#5".
double Hz(std::string_view note);

/// The even pulse that a line of music is written on.
struct Grid {
    double step;       ///< Seconds.
    double swing = 0;  ///< How late every second step comes, as a share of a step.

    double TimeOf(std::size_t index) const;
};

/// Plays a line with one word a step: a note ("C5"), a chord ("C4+E4+G4"), "-" to hold or "." to rest.
/// Bar lines ("|") take no time.
Signal Play(Instrument instrument, Grid grid, std::string_view line);

/// Plays one bar of accompaniment for each chord symbol ("C", "Am", "E7"), its root in `octave`.
/// The figure is a line whose notes are degrees of the chord: 1, 3, 5, 7 (the octave unless the chord has a seventh)
/// and 8.
Signal Accompany(Instrument instrument, Grid grid, std::string_view chords, int octave, std::string_view figure);

/// Beats a drum with one character a step: "X" hard, "x" soft, "." not at all.
Signal Beat(const Signal& drum, Grid grid, std::string_view pattern, int repeats = 1);

}  // namespace zentrail::sounds
