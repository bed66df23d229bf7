#pragma once

#include "dsp.h"

namespace zentrail::sounds {

/// Plays one note of `hz`, held for `length` seconds, and returns it with its tail.
using Instrument = Signal (*)(double hz, double length);

Signal Bell(double hz, double length);
Signal Marimba(double hz, double length);
Signal Whistle(double hz, double length);
Signal Brass(double hz, double length);
Signal Lead(double hz, double length);
Signal Pluck(double hz, double length);
Signal Keys(double hz, double length);
Signal Pad(double hz, double length);
/// An overdriven guitar playing the note with its fifth and octave.
Signal PowerChord(double hz, double length);
Signal RoundBass(double hz, double length);
Signal DrivingBass(double hz, double length);

Signal Kick();
Signal Snare();
Signal Clap();
/// A hi-hat at a `ring` of 0.02 s, an open one at 0.1 s, a crash cymbal at 0.5 s.
Signal Cymbal(double ring);
/// A struck piece of metal whose lowest partial is `hz` and which rings for about `ring` seconds.
Signal Metal(double hz, double ring);
/// A dull blow that drops to `hz`.
Signal Thud(double hz, double ring);
/// Air rushing through a band that moves from one frequency to another.
Signal Whoosh(double from_hz, double to_hz, double length);

}  // namespace zentrail::sounds
