/*
 * Records two stereo loops, eight bars at a time. The band functions turn a verse's chords, tune
 * and drum patterns into parts, and Record mixes each part from the start of the current verse.
 * NextVerse must follow the last part of every verse, the final one included, because the start it
 * moves also gives Finish the length of the loop. The race sections call it themselves, while
 * MenuMusic calls it between its verses and after the last.
 */
#include <array>

#include "notation.h"
#include "sound.h"

namespace zentrail::sounds {
namespace {

/// Where a player sits in the mix.
struct Seat {
    double gain;
    double pan = 0;   ///< -1 is left, 1 is right.
    double room = 0;  ///< The share sent to the reverb.
};

/// Eight bars: a chord for each, and a tune in quavers.
struct Verse {
    std::string_view chords;
    std::string_view tune;
};

/// A stereo loop, recorded part by part and eight bars at a time.
class Song {
public:
    // A quaver is half a beat: 0.25 s at 120 beats a minute. A swing of 0.28 then delays every
    // second quaver by 0.07 s.
    Song(double beats_per_minute, double swing) : quavers{30 / beats_per_minute, swing} {}

    void Record(const Signal& part, Seat seat, double delay = 0) {
        // The squares of the two gains add up to the same sum at any pan, so a part keeps its
        // power as it moves: 0.5 gives 0.71 and 1.22. A pan beyond -1 or 1 would take the root of
        // a negative number.
        Add(channels_[0], part, start_ + delay, seat.gain * std::sqrt(1 - seat.pan));
        Add(channels_[1], part, start_ + delay, seat.gain * std::sqrt(1 + seat.pan));
        // The reverb is fed in mono, untouched by the pan; its width comes from the two room sizes
        // in Finish.
        Add(room_, part, start_ + delay, seat.gain * seat.room);
    }

    void NextVerse() { start_ += Bar(8); }
    // A bar line has an even index, so swing never shifts it.
    double Bar(std::size_t index) const { return quavers.TimeOf(8 * index); }

    Sound Finish(std::string name, double decibels) {
        Add(channels_[0], Reverb(room_, 1.3, 1));
        Add(channels_[1], Reverb(room_, 1.3, 1.13));
        for (Signal& channel : channels_) {
            // The reverb is already in, so its tail also rings on into the start. The length is
            // the sum of the verses: four of 16 s in the menu, five of 12.8 s in the race.
            channel = Wrap(channel, SampleCount(start_));
            // Quiet samples pass at about half their size and loud ones bend towards 1: 0.2
            // becomes 0.1, and 2 becomes 0.76. It follows Wrap because the added tails raise the
            // peaks.
            for (double& sample : channel) sample = std::tanh(0.5 * sample);
        }
        return {std::move(name), {channels_[0], channels_[1]}, decibels};
    }

    const Grid quavers;

private:
    std::array<Signal, 2> channels_;
    Signal room_;
    double start_ = 0;
};

// Each tune has 64 steps, eight for each chord. The bar marks only separate words and are not
// checked, so a missing step would pull every later note ahead of its chord.
constexpr Verse kMenuQuestion{
    "C E7 Am F C A7 Dm G7",
    "G4 C5 E5 G5 - E5 G5 - | G#5 - E5 D5 - B4 - . | A4 C5 E5 A5 - E5 A5 - | C6 - A5 G5 - F5 - . |"
    "E5 G5 . E5 C5 - D5 E5 | G5 - E5 C#5 - A4 - . | D5 F5 . A5 - F5 E5 D5 | B4 - D5 - G5 - . ."};
constexpr Verse kMenuAnswer{
    "C E7 Am F C G7 C G7",
    "G4 C5 E5 G5 - E5 G5 - | G#5 - E5 D5 - B4 - . | A4 C5 E5 A5 - E5 A5 - | C6 - A5 G5 - F5 - . |"
    "E5 G5 . E5 C6 - B5 A5 | G5 - F5 D5 - B4 D5 - | C5 - - - - - . . | . . . . . . . ."};
constexpr Verse kMenuBridge{"F G Em Am Dm Fm C G7",
                            "A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | G5 - - E5 G5 - B5 - | A5 - - G5 E5 - C5 - |"
                            "F5 - - E5 F5 - A5 - | G#5 - - G5 F5 - C5 - | E5 - G5 - C6 - G5 E5 | D5 - - - - - . ."};

void MenuBand(Song& song, const Verse& verse) {
    const Grid grid = song.quavers;
    song.Record(Accompany(RoundBass, grid, verse.chords, 2, "1 - . 1 5 - 8 5"), {0.36});
    song.Record(Accompany(Pluck, grid, verse.chords, 4, ". . 1+3+5 . . 3+5+7 1+3+5 ."), {0.3, -0.5, 0.25});
    song.Record(Accompany(Keys, grid, verse.chords, 3, "3+5+7 - - 3+5+7 - - - ."), {0.17, 0.5, 0.3});
    // Length of pattern times repeats must come to 64 quavers to fill the verse: 16 * 4 here, 8 *
    // 8 for the clap and the hi-hat.
    song.Record(Beat(Kick(), grid, "X...X...X..xX...", 4), {0.42});
    song.Record(Beat(Clap(), grid, "..X...X.", 8), {0.26, 0.1, 0.4});
    song.Record(Beat(Cymbal(0.025), grid, "XxXxXxXx", 8), {0.16, 0.4});
    song.Record(Beat(Snare(), grid, ".....xxX"), {0.22, -0.1, 0.3}, song.Bar(7));
}

/// A sunny shuffle in C major.
Sound MenuMusic() {
    Song song(120, 0.28);
    const auto play = [&](const Verse& verse, Instrument soloist) {
        MenuBand(song, verse);
        song.Record(Play(soloist, song.quavers, verse.tune), {0.45, 0, 0.35});
    };
    // Fills the last two bars of the answer, where the tune holds its final C and then rests.
    const auto turn_round = [&] {
        song.Record(Play(Bell, song.quavers, ". . . . G6 E6 C6 . | D6 . B5 G5 . F5 D5 ."), {0.22, 0.4, 0.5},
                    song.Bar(6));
    };

    play(kMenuQuestion, Marimba);
    song.NextVerse();

    play(kMenuAnswer, Whistle);
    turn_round();
    song.NextVerse();

    play(kMenuBridge, Keys);
    song.Record(Accompany(Pad, song.quavers, kMenuBridge.chords, 4, "1+3+5 - - - - - - -"), {0.16, -0.2, 0.6});
    song.Record(Accompany(Bell, song.quavers, kMenuBridge.chords, 6, ". . . . . 1 3 5"), {0.09, 0.6, 0.6});
    song.Record(Cymbal(0.45), {0.13, -0.4, 0.3});
    song.NextVerse();

    play(kMenuAnswer, Marimba);
    // The whistle comes 12 ms behind the marimba, so the strike is heard first.
    song.Record(Play(Whistle, song.quavers, kMenuAnswer.tune), {0.2, -0.3, 0.5}, 0.012);
    turn_round();
    song.NextVerse();
    return song.Finish("mainMusic", -23);
}

constexpr Verse kRaceRiff{"Em Em C D Em Em C B",
                          "E5 - . E5 G5 - E5 D5 | E5 - B4 - . B4 D5 E5 | G5 - . G5 A5 - G5 E5 | F#5 - D5 - . A4 B4 D5 |"
                          "E5 - . E5 G5 - E5 D5 | E5 - B5 - . B5 A5 G5 | A5 - G5 E5 - G5 A5 - | B5 - - - F#5 - D#5 -"};
constexpr Verse kRaceChorus{"C D G Em C D Em D",
                            "E5 - - G5 - - C6 - | B5 - A5 - F#5 - D5 - | D5 - - G5 - - B5 - | A5 - G5 - E5 - . . |"
                            "E5 - - G5 - - C6 - | D6 - C6 - B5 - A5 - | B5 - - G5 - - E5 - | F#5 - - - - - . ."};
constexpr Verse kRaceBreak{"Am Em Am Em Am C D D",
                           "C5 - - - E5 - A5 - | G5 - - - - - E5 - | C5 - - - E5 - A5 - | B5 - - - - - G5 - |"
                           "A5 - - - C6 - B5 A5 | G5 - - - E5 - G5 - | F#5 - - - A5 - - - | D6 - - - - - . ."};

void RaceDrums(Song& song, std::string_view kick, std::string_view snare) {
    const Grid semiquavers{song.quavers.step / 2};
    song.Record(Beat(Kick(), semiquavers, kick, 8), {0.55});
    // Seven bars only, since the fill on the next line takes the eighth.
    song.Record(Beat(Snare(), semiquavers, snare, 7), {0.45, 0, 0.25});
    song.Record(Beat(Snare(), semiquavers, "....X...X.xxXxXX"), {0.42, 0, 0.25}, song.Bar(7));
    song.Record(Beat(Cymbal(0.02), semiquavers, "X.x.X.xx", 16), {0.2, 0.4});
    song.Record(Cymbal(0.5), {0.22, -0.4, 0.3});
}

/// The tune, with an echo on each side.
void RaceTune(Song& song, const Verse& verse, Instrument soloist, double gain) {
    const Signal tune = Play(soloist, song.quavers, verse.tune);
    song.Record(tune, {gain, 0, 0.3});
    // The echoes trail by 0.3 s and 0.6 s at 150 beats a minute. They are tied to the step, so
    // they stay in rhythm at another tempo.
    song.Record(tune, {gain * 0.18, -0.9, 0.5}, song.quavers.step * 1.5);
    song.Record(tune, {gain * 0.08, 0.9, 0.5}, song.quavers.step * 3);
}

void RaceGuitars(Song& song, const Verse& verse, std::string_view figure) {
    const Signal guitar = Accompany(PowerChord, song.quavers, verse.chords, 3, figure);
    song.Record(guitar, {0.17, -0.9, 0.1});
    // One performance serves both sides; the 17 ms lag is what keeps it from sounding like a
    // single guitar in the middle.
    song.Record(guitar, {0.17, 0.9, 0.1}, 0.017);
}

void RaceArpeggio(Song& song, const Verse& verse) {
    const Grid semiquavers{song.quavers.step / 2};
    // Sixteen steps make one bar of semiquavers, so each chord gets exactly one pass of the
    // figure.
    song.Record(Accompany(Pluck, semiquavers, verse.chords, 4, "1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 3"), {0.13, 0.5, 0.4});
}

void RaceRiff(Song& song, Instrument soloist) {
    RaceDrums(song, "X.....x.X.X.....", "....X.......X...");
    RaceGuitars(song, kRaceRiff, "1 - 1 1 - 1 1 1");
    RaceTune(song, kRaceRiff, soloist, 0.42);
    song.Record(Accompany(DrivingBass, song.quavers, kRaceRiff.chords, 2, "1 1 1 1 1 1 8 1"), {0.42});
    song.NextVerse();
}

void RaceChorus(Song& song) {
    RaceDrums(song, "X...X...X...X...", "....X.......X...");
    RaceGuitars(song, kRaceChorus, "1 - - 1 - - 1 -");
    RaceTune(song, kRaceChorus, Lead, 0.42);
    RaceArpeggio(song, kRaceChorus);
    song.Record(Accompany(DrivingBass, song.quavers, kRaceChorus.chords, 2, "1 8 1 8 1 8 1 8"), {0.42});
    song.Record(Beat(Cymbal(0.08), song.quavers, ".X", 32), {0.13, -0.3});
    song.NextVerse();
}

void RaceBreak(Song& song) {
    RaceDrums(song, "X.....x...x.....", "........X.......");
    RaceTune(song, kRaceBreak, Whistle, 0.36);
    RaceArpeggio(song, kRaceBreak);
    song.Record(Accompany(Pad, song.quavers, kRaceBreak.chords, 4, "1+3+5 - - - - - - -"), {0.26, -0.4, 0.6});
    song.Record(Accompany(DrivingBass, song.quavers, kRaceBreak.chords, 2, "1 - - 1 - 1 5 8"), {0.4});
    // The sweep fills the last two bars, 3.2 s, is loudest as the eighth begins and fades out
    // where the chorus comes in.
    song.Record(Whoosh(500, 6000, song.Bar(2)), {0.08, 0, 0.5}, song.Bar(6));
    song.NextVerse();
}

/// Driving rock in E minor.
Sound RaceMusic() {
    Song song(150, 0);
    RaceRiff(song, Lead);
    RaceChorus(song);
    RaceRiff(song, Brass);
    RaceBreak(song);
    RaceChorus(song);
    return song.Finish("level_music", -24);
}

}  // namespace

std::vector<Sound> Music() { return {MenuMusic(), RaceMusic()}; }

}  // namespace zentrail::sounds
