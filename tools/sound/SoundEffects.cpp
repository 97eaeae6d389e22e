/*
 * Builds short one-shot sounds in code, each by its own function that creates a clip of fixed
 * length, layers tones and noise into it and returns it without setting its level. A table pairs
 * these functions with names; SoundEffects hands out the table, and MakeEffect runs one entry and
 * normalises the result. Gains therefore matter only relative to the other layers of the same
 * sound. A clip drops whatever runs past its end, so its length and the timing of its layers need
 * changing together. Noise seeds are fixed, which makes each build repeatable.
 */
#include "SoundEffects.h"

#include <cmath>

namespace quadrille::sound {

namespace {

// A struck chime: a sine with frequency-modulated overtones that die away with it.
Tone Bell(double start, double note, double gain, double decay, double ratio = 2.0,
          double index = 1.5) {
  Tone tone;
  tone.start = start;
  tone.frequency = NoteFrequency(note);
  tone.gain = gain;
  tone.attack = 0.002;
  tone.decay = decay;
  // At 4.5 time constants the level is down to about 1%, so little is lost by stopping. A decay of
  // 0.12 lasts 0.54 s.
  tone.duration = decay * 4.5;
  // The closing fade covers the last time constant, starting at 3.5 of them, where the chime is
  // already at about 3%.
  tone.release = decay;
  tone.fmRatio = ratio;
  tone.fmIndex = index;
  return tone;
}

// A soft click: a tiny falling blip over a short tick of bright noise.
Clip Button() {
  // The longest layer lasts 0.06 s, which leaves 0.01 s of silence before the end.
  Clip clip(0.07);
  clip.Add(Tone{.duration = 0.05,
                .frequency = 1800,
                .frequencyEnd = 1100,
                .attack = 0.001,
                .decay = 0.012,
                .release = 0.01});
  clip.Add(Tone{.duration = 0.06, .frequency = 600, .gain = 0.5, .decay = 0.02});
  // The high-pass keeps the tick clear of the two tones below it, and the 0.003 s decay makes it a
  // click rather than a hiss.
  clip.Add(Noise{.duration = 0.012,
                 .gain = 0.3,
                 .decay = 0.003,
                 .release = 0.004,
                 .highPass = 3000,
                 .seed = 11});
  return clip;
}

// Picking a piece up: a quick rising blip.
Clip BlockSelected() {
  Clip clip(0.14);
  clip.Add(Tone{.duration = 0.11,
                .frequency = 500,
                .frequencyEnd = 950,
                .wave = Wave::Triangle,
                .decay = 0.06,
                .release = 0.03});
  // Starts an octave above the first layer and rises by the same ratio of 1.9, but in 0.09 s
  // instead of 0.11, so it pulls slightly ahead.
  clip.Add(Tone{.duration = 0.09,
                .frequency = 1000,
                .frequencyEnd = 1900,
                .gain = 0.3,
                .decay = 0.03,
                .release = 0.03});
  return clip;
}

// A piece that does not fit: a dull, falling thud.
Clip BlockMiss() {
  Clip clip(0.3);
  clip.Add(Tone{.duration = 0.26,
                .frequency = 170,
                .frequencyEnd = 70,
                .attack = 0.003,
                .decay = 0.07,
                .release = 0.06});
  // The square wave adds odd harmonics that give the thud some edge; the 500 Hz low-pass, applied
  // twice, then dulls the upper ones.
  clip.Add(Tone{.duration = 0.22,
                .frequency = 110,
                .frequencyEnd = 88,
                .wave = Wave::Square,
                .gain = 0.35,
                .decay = 0.05,
                .release = 0.05,
                .lowPass = 500});
  // With no high-pass, the low part of the noise stays in and thickens the impact.
  clip.Add(Noise{
      .duration = 0.09, .gain = 0.5, .decay = 0.02, .release = 0.03, .lowPass = 500, .seed = 23});
  return clip;
}

// A piece set down: a short wooden tock.
Clip BlockPlace() {
  Clip clip(0.16);
  clip.Add(Tone{.duration = 0.13,
                .frequency = 820,
                .frequencyEnd = 760,
                .attack = 0.001,
                .decay = 0.025,
                .release = 0.03});
  // Begins at twice the frequency of the first layer and holds its pitch while that one sinks, and
  // it dies away much sooner, so it colours only the attack.
  clip.Add(Tone{.duration = 0.06,
                .frequency = 1640,
                .gain = 0.35,
                .attack = 0.001,
                .decay = 0.01,
                .release = 0.02});
  clip.Add(Tone{.duration = 0.13,
                .frequency = 240,
                .frequencyEnd = 200,
                .gain = 0.6,
                .attack = 0.002,
                .decay = 0.035,
                .release = 0.04});
  // The two filters leave a band of roughly 1500 to 6000 Hz, for a knock without much rumble or
  // hiss.
  clip.Add(Noise{.duration = 0.016,
                 .gain = 0.4,
                 .attack = 0.001,
                 .decay = 0.004,
                 .release = 0.006,
                 .highPass = 1500,
                 .lowPass = 6000,
                 .seed = 37});
  return clip;
}

// Lines cleared: a sparkling upward sweep with a run of chimes.
Clip DestroySquare() {
  Clip clip(0.8);
  // The low-pass opens from 1500 to 9000 Hz across the burst, so the noise seems to rise although
  // it has no pitch.
  clip.Add(Noise{.duration = 0.6,
                 .gain = 0.45,
                 .attack = 0.05,
                 .decay = 0.25,
                 .release = 0.2,
                 .highPass = 800,
                 .lowPass = 1500,
                 .lowPassEnd = 9000,
                 .seed = 41});
  clip.Add(Tone{.duration = 0.32,
                .frequency = 600,
                .frequencyEnd = 2400,
                .gain = 0.25,
                .attack = 0.02,
                .decay = 0.12,
                .release = 0.08});
  const double notes[] = {84, 88, 91, 96, 100};
  // The last chime starts at 0.26 s and would run to 0.845 s, past the 0.8 s clip. The excess is
  // dropped, and the fade in Normalise brings the cut to silence.
  for (int i = 0; i < 5; ++i)
    clip.Add(Bell(0.02 + i * 0.06, notes[i], 0.35, 0.13));
  return clip;
}

// A goal counts a block: a bright two-note chime.
Clip TargetBox() {
  Clip clip(0.5);
  clip.Add(Bell(0, 79, 0.6, 0.09, 3.0, 1.2));
  // Starts while the first chime is still ringing, as that lasts 0.405 s, and ends at 0.485 s,
  // just inside the clip.
  clip.Add(Bell(0.08, 86, 0.6, 0.09, 3.0, 1.2));
  // Note 74 is an octave below the second chime's 86 and starts with it, giving it body.
  clip.Add(Tone{.start = 0.08,
                .duration = 0.25,
                .frequency = NoteFrequency(74),
                .wave = Wave::Triangle,
                .gain = 0.3,
                .decay = 0.08,
                .release = 0.1});
  return clip;
}

// A game begins: a soft whoosh rising into a major arpeggio.
Clip StartPlay() {
  Clip clip(1.0);
  // Without a decay, only the attack and release shape this burst: they take 0.47 of its 0.5 s, so
  // it swells and sinks with hardly any level stretch between.
  clip.Add(Noise{.duration = 0.5,
                 .gain = 0.35,
                 .attack = 0.22,
                 .release = 0.25,
                 .highPass = 200,
                 .lowPass = 400,
                 .lowPassEnd = 4000,
                 .seed = 53});
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.1 + i * 0.11;
    // The final note rings twice as long. Its chime would last until 1.33 s, so the clip cuts it
    // at 1.0 s, before its own release begins, and the fade in Normalise supplies the ending.
    const double decay = i == 3 ? 0.2 : 0.1;
    clip.Add(Bell(start, notes[i], 0.35, decay, 2.0, 1.0));
    clip.Add(Tone{.start = start,
                  .duration = decay * 4,
                  .frequency = NoteFrequency(notes[i]),
                  .wave = Wave::Triangle,
                  .gain = 0.3,
                  .attack = 0.005,
                  .decay = decay,
                  .release = decay});
  }
  return clip;
}

// A level won: a short brass fanfare ending on a held major chord, with sparkles on top.
Clip Win() {
  Clip clip(1.5);
  // One voice for both kinds of note, told apart by duration. Above 0.5 s a note decays, swells
  // with vibrato and fades slowly; shorter ones hold their level and stop within 0.04 s. It writes
  // to the local clip by reference, so it must not outlive this function.
  auto brass = [&clip](double start, double note, double duration, double gain) {
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = NoteFrequency(note),
                  .wave = Wave::Saw,
                  .gain = gain,
                  .attack = 0.025,
                  .decay = duration > 0.5 ? 0.7 : 0,
                  .release = duration > 0.5 ? 0.35 : 0.04,
                  .vibratoRate = 5.5,
                  .vibratoDepth = duration > 0.5 ? 0.08 : 0,
                  .lowPass = 2400,
                  .detune = 9});
  };
  // Each short note starts exactly as the one before ends, 0.13 s apart, so changing a duration
  // means moving the later starts too.
  brass(0.0, 67, 0.13, 0.5);
  brass(0.13, 72, 0.13, 0.5);
  brass(0.26, 76, 0.13, 0.5);
  // Four voices sound together, so each gets a lower gain than the single notes before. They end
  // at 1.48 s, just inside the clip.
  for (double note : {72.0, 76.0, 79.0, 84.0})
    brass(0.4, note, 1.08, 0.32);
  clip.Add(Tone{.start = 0.4,
                .duration = 0.5,
                .frequency = 98,
                .frequencyEnd = 90,
                .gain = 0.5,
                .attack = 0.003,
                .decay = 0.15,
                .release = 0.2});
  // Pairs of start time and note, unevenly spaced so the sparkles do not fall into a regular beat.
  const double sparkles[][2] = {{0.45, 96}, {0.56, 103}, {0.7, 100}, {0.86, 108}};
  for (const auto& sparkle : sparkles)
    clip.Add(Bell(sparkle[0], sparkle[1], 0.18, 0.1, 4.0, 1.0));
  return clip;
}

// Out of moves: a toy-horn "uh-oh", high then low.
Clip OutOfMove() {
  Clip clip(0.7);
  // `bend` is the ratio of the end frequency to the start: 1.0 holds the pitch and 0.96 lets it
  // sag by about 0.7 of a semitone.
  auto horn = [&clip](double start, double note, double duration, double bend) {
    const double frequency = NoteFrequency(note);
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = frequency,
                  .frequencyEnd = frequency * bend,
                  .wave = Wave::Square,
                  .gain = 0.45,
                  .attack = 0.012,
                  .decay = 0.3,
                  .release = 0.08,
                  .vibratoRate = 6,
                  .vibratoDepth = 0.12,
                  .lowPass = 1800});
    // A plain sine on the same glide but without vibrato or filter, which strengthens the
    // fundamental under the buzzing square wave.
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = frequency,
                  .frequencyEnd = frequency * bend,
                  .gain = 0.5,
                  .attack = 0.012,
                  .decay = 0.3,
                  .release = 0.08});
  };
  horn(0, 76, 0.22, 1.0);
  // Begins just as the first note ends and finishes at 0.67 s, within the 0.7 s clip.
  horn(0.22, 72, 0.45, 0.96);
  return clip;
}

// The board freezes at the end of a game: glassy falling chimes over an icy hiss.
Clip BlockFrozen() {
  Clip clip(1.25);
  // The low-pass closes from 12000 to 4000 Hz while the high-pass stays at 3000, so the hiss
  // narrows and darkens as the chimes fall.
  clip.Add(Noise{.duration = 1.0,
                 .gain = 0.3,
                 .attack = 0.1,
                 .decay = 0.4,
                 .release = 0.3,
                 .highPass = 3000,
                 .lowPass = 12000,
                 .lowPassEnd = 4000,
                 .seed = 67});
  const double notes[] = {100, 96, 93, 88, 84};
  // The ratio of 3.7 is not a whole number, so the overtones fall off the harmonic series, which
  // gives the glassy colour. The last chime ends at 0.99 s.
  for (int i = 0; i < 5; ++i)
    clip.Add(Bell(i * 0.09, notes[i], 0.35, 0.14, 3.7, 1.0));
  clip.Add(Tone{.duration = 1.2,
                .frequency = 220,
                .frequencyEnd = 165,
                .gain = 0.3,
                .attack = 0.1,
                .decay = 0.5,
                .release = 0.4});
  return clip;
}

// The game is over: three falling notes, the last sagging down.
Clip GameOver() {
  Clip clip(1.5);
  // Start, note and duration. Each note begins where the previous one ends, and the last stops at
  // 1.48 s, just before the clip does.
  const double notes[][3] = {{0.0, 67, 0.3}, {0.3, 64, 0.3}, {0.6, 60, 0.88}};
  for (const auto& [start, note, duration] : notes) {
    // Only the third note starts after 0.5 s, so moving the start times can change which note gets
    // the long, sagging treatment.
    const bool last = start > 0.5;
    const double frequency = NoteFrequency(note);
    // A ratio of 0.89 is a drop of about two semitones, taking the last note from about 262 to 233
    // Hz.
    const double bend = last ? 0.89 : 1.0;
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = frequency,
                  .frequencyEnd = frequency * bend,
                  .wave = Wave::Square,
                  .gain = 0.4,
                  .attack = 0.015,
                  .decay = last ? 0.5 : 0.25,
                  .release = last ? 0.4 : 0.06,
                  .vibratoRate = 5,
                  .vibratoDepth = last ? 0.15 : 0,
                  .lowPass = 1200});
    // Halving both ends of the glide keeps this layer an octave below the square wave all the way
    // down, apart from that one's vibrato.
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = frequency / 2,
                  .frequencyEnd = frequency * bend / 2,
                  .wave = Wave::Triangle,
                  .gain = 0.5,
                  .attack = 0.015,
                  .decay = last ? 0.5 : 0.25,
                  .release = last ? 0.4 : 0.06});
  }
  return clip;
}

// Gold earned: the classic two-note coin chime with a glint on top.
Clip GoldEarn() {
  Clip clip(0.55);
  // Doubles a filtered square wave with a chime at the same pitch. `duration` limits the square
  // wave only, since the chime takes its length from `decay`.
  auto coin = [&clip](double start, double note, double duration, double decay) {
    clip.Add(Tone{.start = start,
                  .duration = duration,
                  .frequency = NoteFrequency(note),
                  .wave = Wave::Square,
                  .gain = 0.3,
                  .attack = 0.002,
                  .decay = decay,
                  .release = 0.05,
                  .lowPass = 6000});
    clip.Add(Bell(start, note, 0.45, decay, 2.0, 0.8));
  };
  coin(0, 83, 0.08, 0.06);
  // Comes in 0.01 s before the first square wave stops, so there is no gap. Its chime would last
  // until 0.61 s and is cut at 0.55 s, with its release already under way.
  coin(0.07, 88, 0.42, 0.12);
  clip.Add(Bell(0.13, 100, 0.15, 0.08, 4.0, 1.0));
  return clip;
}

// A gift box opens: a pop, then a quick upward run of chimes over a shimmer.
Clip GiftOpen() {
  Clip clip(1.0);
  clip.Add(Noise{.duration = 0.06,
                 .gain = 0.8,
                 .attack = 0.001,
                 .decay = 0.015,
                 .release = 0.02,
                 .highPass = 300,
                 .lowPass = 2500,
                 .seed = 79});
  // A fast rise from 300 to 900 Hz gives the pop its pitch; it is nearly gone when the run of
  // chimes starts at 0.08 s.
  clip.Add(Tone{.duration = 0.09,
                .frequency = 300,
                .frequencyEnd = 900,
                .gain = 0.6,
                .attack = 0.002,
                .decay = 0.03,
                .release = 0.03});
  const double notes[] = {79, 83, 86, 91, 95, 98};
  // Chimes start 0.05 s apart but ring for 0.54 s, so they overlap into a chord. The last ends at
  // 0.87 s.
  for (int i = 0; i < 6; ++i)
    clip.Add(Bell(0.08 + i * 0.05, notes[i], 0.35, 0.12));
  // Leaving out the low-pass keeps the top of the noise open, and the low gain holds it behind the
  // chimes.
  clip.Add(Noise{.start = 0.1,
                 .duration = 0.6,
                 .gain = 0.12,
                 .attack = 0.1,
                 .decay = 0.25,
                 .release = 0.25,
                 .highPass = 5000,
                 .seed = 83});
  return clip;
}

// The hammer strikes: a heavy thud, a crack and a metallic ring.
Clip HammerBooster() {
  Clip clip(0.75);
  // Falls to about a third of its starting pitch, from 140 to 45 Hz, which makes the hit sound
  // heavy.
  clip.Add(Tone{.duration = 0.36,
                .frequency = 140,
                .frequencyEnd = 45,
                .attack = 0.001,
                .decay = 0.09,
                .release = 0.08});
  clip.Add(Noise{.duration = 0.05,
                 .gain = 0.7,
                 .attack = 0.001,
                 .decay = 0.012,
                 .release = 0.015,
                 .highPass = 1500,
                 .lowPass = 9000,
                 .seed = 97});
  // A ratio of 1.41 gives overtones off the harmonic series, as struck metal has. The index of 3
  // shrinks with the decay, so the ring starts dense and ends close to a pure tone.
  clip.Add(Tone{.duration = 0.6,
                .frequency = 520,
                .gain = 0.35,
                .attack = 0.001,
                .decay = 0.12,
                .release = 0.15,
                .fmRatio = 1.41,
                .fmIndex = 3});
  // A second, higher ring with its own ratio and a shorter decay, so the two do not blend into one
  // note and the brightness goes first.
  clip.Add(Tone{.duration = 0.45,
                .frequency = 1310,
                .gain = 0.2,
                .attack = 0.001,
                .decay = 0.09,
                .release = 0.12,
                .fmRatio = 1.73,
                .fmIndex = 2});
  // Follows the crack as a duller rumble. Its seed differs from the crack's, so the two bursts are
  // not copies of the same noise.
  clip.Add(Noise{.start = 0.04,
                 .duration = 0.3,
                 .gain = 0.25,
                 .decay = 0.08,
                 .release = 0.1,
                 .lowPass = 1200,
                 .seed = 101});
  return clip;
}

// A star for a finished day: a high twinkle.
Clip Star() {
  Clip clip(0.8);
  const double notes[] = {88, 95, 100};
  // The three starts are 0.07 s apart, and the last chime ends at 0.68 s, inside the 0.8 s clip.
  for (int i = 0; i < 3; ++i)
    clip.Add(Bell(i * 0.07, notes[i], 0.4, 0.12, 3.0, 0.8));
  // Glides up exactly one octave beneath the chimes, quiet enough to be heard as a glint rather
  // than a note.
  clip.Add(Tone{.duration = 0.26,
                .frequency = 2000,
                .frequencyEnd = 4000,
                .gain = 0.12,
                .attack = 0.01,
                .decay = 0.08,
                .release = 0.08});
  return clip;
}

// The names are separate data and do not all match the function names, so renaming a function
// leaves them unchanged.
constexpr SoundEffect kEffects[] = {
    {"Button", Button},
    {"block_selected", BlockSelected},
    {"block_miss", BlockMiss},
    {"block_place", BlockPlace},
    {"destroy_square", DestroySquare},
    {"targetbox", TargetBox},
    {"startplay", StartPlay},
    {"win", Win},
    {"outofmove", OutOfMove},
    {"blockfrezen", BlockFrozen},
    {"gameOver", GameOver},
    {"gold_earn", GoldEarn},
    {"giftopen", GiftOpen},
    {"hammerbooster", HammerBooster},
    {"star", Star},
};

}  // namespace

double NoteFrequency(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The table is a constant that lasts as long as the program, so the returned span stays valid and
// nothing is copied.
std::span<const SoundEffect> SoundEffects() {
  return kEffects;
}

// Normalising comes after the builder has added every layer, because the peak depends on how they
// add up. It also fades the clip's edges, which finishes off chimes that were cut short.
Clip MakeEffect(const SoundEffect& effect) {
  Clip clip = effect.make();
  clip.Normalise(kEffectPeakDbfs);
  return clip;
}

}  // namespace quadrille::sound
