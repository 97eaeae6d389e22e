/*
 * Synthesises sound by mixing tones and noise bursts into one float buffer, adding each on top of
 * what is already there. Both Add overloads turn seconds into a sample count, then run a loop that
 * shapes one value at a time and hands it to Accumulate, which wraps it on a looping clip or drops
 * it when it falls outside. Echo and Normalise work on the buffer as it stands, so layers come
 * first, then any echo, then normalising. Nothing limits the level while mixing, and Normalise
 * sets the final peak.
 */
#include "Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quadrille::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kTableSize = 4096;
// Enough harmonics for warmth; few enough that the notes the clips use stay below Nyquist.
constexpr int kHarmonics = 12;
// Every effect fades in and out over at least this long, whatever its own envelope does.
constexpr double kEdgeFadeIn = 0.002;
constexpr double kEdgeFadeOut = 0.008;

using Table = std::array<float, kTableSize + 1>;

// One period of each wave, built from a limited set of harmonics so bright waves do not alias.
Table BuildTable(Wave wave) {
  Table table{};
  double peak = 0;
  std::array<double, kTableSize> values{};
  for (int i = 0; i < kTableSize; ++i) {
    const double phase = kTwoPi * i / kTableSize;
    double value = 0;
    for (int n = 1; n <= kHarmonics; ++n) {
      switch (wave) {
        case Wave::Sine:
          // Assigned rather than added, so the later harmonic passes just repeat the same value.
          value = std::sin(phase);
          break;
        case Wave::Triangle:
          // Odd harmonics with alternating signs: n = 1, 3, 5 give sin(p) - sin(3p)/9 +
          // sin(5p)/25.
          if (n % 2 == 1) value += ((n / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(n * phase) / (n * n);
          break;
        case Wave::Saw:
          value += std::sin(n * phase) / n;
          break;
        case Wave::Square:
          if (n % 2 == 1) value += std::sin(n * phase) / n;
          break;
      }
    }
    values[i] = value;
    peak = std::max(peak, std::abs(value));
  }
  // Dividing by the peak brings every wave to a peak of 1, so a tone's gain means the same
  // whichever wave it uses.
  for (int i = 0; i < kTableSize; ++i)
    table[i] = static_cast<float>(values[i] / peak);
  // The extra entry repeats the first, so Lookup can read index + 1 from the last step and blend
  // back into the start of the period.
  table[kTableSize] = table[0];
  return table;
}

const Table& TableFor(Wave wave) {
  // Built once, on first use. The order must match the Wave enum, whose value is the index.
  static const std::array<Table, 4> tables = {BuildTable(Wave::Sine), BuildTable(Wave::Triangle),
                                              BuildTable(Wave::Saw), BuildTable(Wave::Square)};
  return tables[static_cast<size_t>(wave)];
}

// Reads a table at a phase in cycles (any real number), interpolating linearly.
double Lookup(const Table& table, double phase) {
  // Using floor rather than truncation makes negative phases wrap correctly: -0.25 becomes 0.75.
  const double cycle = phase - std::floor(phase);
  const double position = cycle * kTableSize;
  const int index = static_cast<int>(position);
  const double frac = position - index;
  return table[index] + (table[index + 1] - table[index]) * frac;
}

// A raised-cosine ramp from 0 to 1 over x in [0, 1].
double Ramp(double x) {
  if (x >= 1) return 1;
  if (x <= 0) return 0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// The part of the envelope that rises at the start and falls at the end.
double Edges(double t, double duration, double attack, double release) {
  // A zero attack or release skips its ramp and so avoids a division by zero. With duration 0.012
  // and release 0.004, the fall is halfway, at 0.5, when t is 0.010.
  const double rise = attack > 0 ? Ramp(t / attack) : 1.0;
  const double fall = release > 0 ? Ramp((duration - t) / release) : 1.0;
  return rise * fall;
}

// The share of the remaining gap a one-pole filter closes per sample. A 400 Hz cut-off gives about
// 0.055; a positive cut-off stays between 0 and 1, so the filter cannot overshoot its input.
double OnePoleCoefficient(double cutoff) {
  return 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
}

// xorshift64*: small, fast and the same on every machine, so noise is repeatable.
class NoiseSource {
 public:
  // A state of zero would stay zero for ever under the shifts and xors, so seed 0 is swapped for a
  // fixed non-zero value.
  explicit NoiseSource(uint64_t seed) : state(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}
  double Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const uint64_t value = state * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fit a double exactly; dividing by 2^52 gives 0 up to 2, and subtracting 1
    // gives -1 up to but not including 1.
    return static_cast<double>(value >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }

 private:
  uint64_t state;
};

}  // namespace

// The length is rounded to whole samples, so 0.07 s gives 3087. A negative length gives an empty
// clip, which the other methods accept.
Clip::Clip(double seconds, bool isLooping)
    : samples(static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate)), 0.0f),
      looping(isLooping) {}

void Clip::Accumulate(int64_t index, double value) {
  const auto size = static_cast<int64_t>(samples.size());
  if (size == 0) return;
  if (looping) {
    // The % operator keeps the sign of the index, hence the second step: with size 100, -30
    // becomes 70 and 250 becomes 50.
    index = ((index % size) + size) % size;
  } else if (index < 0 || index >= size) {
    return;
  }
  samples[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Clip::Add(const Tone& tone) {
  const Table& table = TableFor(tone.wave);
  const Table& sine = TableFor(Wave::Sine);
  const int64_t first = std::llround(tone.start * kSampleRate);
  const int64_t count = std::llround(tone.duration * kSampleRate);
  // Also protects the glide below, which divides by both the frequency and the count.
  if (count <= 0 || tone.frequency <= 0) return;
  const double endFrequency = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
  // A constant ratio per sample, which multiplied in count times carries the start frequency to
  // the end frequency.
  const double glide = std::pow(endFrequency / tone.frequency, 1.0 / static_cast<double>(count));
  // After `decay` seconds the level has dropped to 1/e, about 0.37.
  const double decayStep = tone.decay > 0 ? std::exp(-1.0 / (tone.decay * kSampleRate)) : 1.0;
  const double detuneRatio = std::pow(2.0, tone.detune / 1200.0);
  const double filter = tone.lowPass > 0 ? OnePoleCoefficient(tone.lowPass) : 1.0;

  double frequency = tone.frequency;
  double decay = 1;
  double phase = 0;
  double detunedPhase = 0.25;
  double modPhase = 0;
  double stage1 = 0;
  double stage2 = 0;
  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double step = frequency / kSampleRate;
    if (tone.vibratoDepth > 0) {
      // Vibrato bends only this sample's step and leaves `frequency` alone, so it does not build
      // up in the glide. A depth of 0.12 semitones changes the pitch by at most about 0.7%.
      step *= std::pow(2.0, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
    }
    // The index is in radians and Lookup takes cycles, hence the division. It shrinks with
    // `decay`, so overtones fade faster than the note itself.
    const double modulation =
        tone.fmIndex > 0 ? tone.fmIndex * decay * Lookup(sine, modPhase) / kTwoPi : 0.0;
    double value = Lookup(table, phase + modulation);
    if (tone.detune != 0) {
      value = 0.5 * (value + Lookup(table, detunedPhase + modulation));
      detunedPhase += step * detuneRatio;
    }
    phase += step;
    modPhase += step * tone.fmRatio;
    if (tone.lowPass > 0) {
      stage1 += filter * (value - stage1);
      stage2 += filter * (stage1 - stage2);
      value = stage2;
    }
    // Applied after the filter, so the filter's lag cannot carry sound past the faded end.
    const double envelope = Edges(t, tone.duration, tone.attack, tone.release) * decay;
    Accumulate(first + i, tone.gain * envelope * value);
    frequency *= glide;
    decay *= decayStep;
  }
}

void Clip::Add(const Noise& noise) {
  const int64_t first = std::llround(noise.start * kSampleRate);
  const int64_t count = std::llround(noise.duration * kSampleRate);
  if (count <= 0) return;
  NoiseSource source(noise.seed);
  const double decayStep = noise.decay > 0 ? std::exp(-1.0 / (noise.decay * kSampleRate)) : 1.0;
  const double highPass = noise.highPass > 0 ? OnePoleCoefficient(noise.highPass) : 0.0;
  const double lowPassEnd = noise.lowPassEnd > 0 ? noise.lowPassEnd : noise.lowPass;
  const double lowGlide =
      noise.lowPass > 0 ? std::pow(lowPassEnd / noise.lowPass, 1.0 / static_cast<double>(count))
                        : 1.0;
  double cutoff = noise.lowPass;
  double decay = 1;
  double slow = 0;
  double stage1 = 0;
  double stage2 = 0;
  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = source.Next();
    // `slow` follows the low frequencies, and subtracting it leaves the high ones.
    if (noise.highPass > 0) {
      slow += highPass * (value - slow);
      value -= slow;
    }
    if (noise.lowPass > 0) {
      // Worked out afresh for each sample because the cut-off glides.
      const double a = OnePoleCoefficient(cutoff);
      stage1 += a * (value - stage1);
      stage2 += a * (stage1 - stage2);
      value = stage2;
      cutoff *= lowGlide;
    }
    const double envelope = Edges(t, noise.duration, noise.attack, noise.release) * decay;
    Accumulate(first + i, noise.gain * envelope * value);
    decay *= decayStep;
  }
}

void Clip::Echo(double delaySeconds, double feedback, double mix) {
  const auto size = static_cast<int64_t>(samples.size());
  const int64_t delay = std::llround(delaySeconds * kSampleRate);
  if (size == 0 || delay <= 0 || delay >= size) return;
  const std::vector<float> dry = samples;
  std::vector<double> wet(samples.size(), 0.0);
  // The echo line is wet[i] = dry[i - d] + feedback * wet[i - d]. A looping clip has no
  // beginning, so it is run round the loop until the part that wrapped has settled.
  const int passes = looping ? 6 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (int64_t i = 0; i < size; ++i) {
      int64_t from = i - delay;
      if (from < 0) {
        if (!looping) continue;
        from += size;
      }
      // Going upwards, the source has already been updated in this pass, except where it wrapped;
      // there it holds the previous pass's value, or zero in the first. With feedback 0.35 the
      // repeats weigh 1, 0.35, 0.1225 and so on, before `mix`.
      wet[static_cast<size_t>(i)] =
          dry[static_cast<size_t>(from)] + feedback * wet[static_cast<size_t>(from)];
    }
  }
  for (int64_t i = 0; i < size; ++i) {
    samples[static_cast<size_t>(i)] =
        static_cast<float>(dry[static_cast<size_t>(i)] + mix * wet[static_cast<size_t>(i)]);
  }
}

void Clip::Normalise(double peakDbfs) {
  // A loop skips the fades, since they would leave a dip at the seam each time it repeats.
  if (!looping) {
    // A one-shot must begin and end at silence even if a tone was cut off by the clip's end.
    const size_t size = samples.size();
    const auto fadeIn = static_cast<size_t>(kEdgeFadeIn * kSampleRate);
    const auto fadeOut = static_cast<size_t>(kEdgeFadeOut * kSampleRate);
    for (size_t i = 0; i < std::min(fadeIn, size); ++i) {
      samples[i] *= static_cast<float>(Ramp(static_cast<double>(i) / fadeIn));
    }
    for (size_t i = 0; i < std::min(fadeOut, size); ++i) {
      samples[size - 1 - i] *= static_cast<float>(Ramp(static_cast<double>(i) / fadeOut));
    }
  }
  // Measured after the fades, so the level reached is that of the samples actually kept.
  float peak = 0;
  for (float sample : samples)
    peak = std::max(peak, std::abs(sample));
  // A silent or empty clip has no peak to divide by and is left as it is.
  if (peak <= 0) return;
  // At -10 dB the target is about 0.316, so a peak of 2 gives a scale of about 0.158.
  const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
  for (float& sample : samples)
    sample = static_cast<float>(sample * scale);
}

}  // namespace quadrille::sound
