#include "Music.h"

#include "SoundEffects.h"

namespace quadrille::sound {

namespace {

// 84 beats a minute makes a beat exactly 31500 samples, so the loop ends on a whole sample.
constexpr double kBeat = 60.0 / 84.0;
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Chord {
  double bass;
  double notes[4];
};

// Fmaj7, G6, Em7, Am7, Dm7, G7sus4, Cmaj7, C/E: eight bars that lean back into the first.
constexpr Chord kChords[] = {
    {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}}, {40, {52, 55, 59, 62}}, {45, {57, 60, 64, 67}},
    {38, {50, 53, 57, 60}}, {43, {55, 60, 62, 65}}, {48, {60, 64, 67, 71}}, {40, {52, 55, 60, 62}},
};
constexpr int kBars = sizeof(kChords) / sizeof(kChords[0]);

// Which chord note (0 to 3) each eighth of a bar plays, an octave up; -1 rests.
constexpr int kArpeggio[2][8] = {{0, 2, 1, 3, 2, 1, 3, 2}, {0, 2, 3, -1, 2, 1, -1, 3}};

}  // namespace

Clip MakeMusic() {
  Clip clip(kBars * kBar, true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const double start = bar * kBar;
    // Pads swell in slowly and ring on into the next bar; the last bar's tail wraps round to
    // the first, which is what makes the loop seamless.
    for (double note : chord.notes) {
      clip.Add(Tone{.start = start,
                    .duration = kBar + 1.4,
                    .frequency = NoteFrequency(note),
                    .wave = Wave::Saw,
                    .gain = 0.11,
                    .attack = 1.1,
                    .release = 1.6,
                    .vibratoRate = 0.3,
                    .vibratoDepth = 0.03,
                    .lowPass = 850,
                    .detune = 7});
    }
    for (double beat : {0.0, 2.5}) {
      clip.Add(Tone{.start = start + beat * kBeat,
                    .duration = 1.4 * kBeat,
                    .frequency = NoteFrequency(chord.bass),
                    .wave = Wave::Triangle,
                    .gain = 0.3,
                    .attack = 0.03,
                    .decay = 0.9,
                    .release = 0.35,
                    .lowPass = 400});
    }
    const int* pattern = kArpeggio[bar % 2];
    for (int eighth = 0; eighth < 8; ++eighth) {
      if (pattern[eighth] < 0) continue;
      clip.Add(Tone{.start = start + eighth * kBeat / 2,
                    .duration = 0.9,
                    .frequency = NoteFrequency(chord.notes[pattern[eighth]] + 12),
                    .gain = eighth % 2 == 0 ? 0.12 : 0.09,
                    .attack = 0.004,
                    .decay = 0.22,
                    .release = 0.3,
                    .fmRatio = 2,
                    .fmIndex = 0.7});
    }
    // A soft high chime at the start of every other bar.
    if (bar % 2 == 0) {
      clip.Add(Tone{.start = start,
                    .duration = 2.0,
                    .frequency = NoteFrequency(chord.notes[3] + 24),
                    .gain = 0.05,
                    .attack = 0.005,
                    .decay = 0.5,
                    .release = 0.8,
                    .fmRatio = 3.5,
                    .fmIndex = 0.6});
    }
  }
  // An echo three eighths behind gives the loop some room.
  clip.Echo(kBeat * 1.5, 0.35, 0.3);
  clip.Normalise(kMusicPeakDbfs);
  return clip;
}

}  // namespace quadrille::sound
