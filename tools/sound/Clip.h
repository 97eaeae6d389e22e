// A mono sound being synthesised: a buffer of samples that tones and noise bursts are mixed
// into, then normalised. A looping clip wraps whatever runs past its end back to its start, so
// notes held across the loop point continue seamlessly when it repeats.
#pragma once

#include <cstdint>
#include <vector>

namespace quadrille::sound {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square };

// One note. Its loudness rises over `attack`, falls with time constant `decay` (0: holds), and
// fades to silence over the last `release` seconds, so it never starts or stops with a click.
struct Tone {
  double start = 0;
  double duration = 0.1;
  double frequency = 440;
  // Frequency reached at the end, gliding exponentially; 0 keeps the start frequency.
  double frequencyEnd = 0;
  Wave wave = Wave::Sine;
  double gain = 1;
  double attack = 0.004;
  double decay = 0;
  double release = 0.02;
  // Frequency modulation by a sine at frequency * fmRatio; the index fades with the envelope's
  // decay, which gives struck, bell-like tones.
  double fmRatio = 0;
  double fmIndex = 0;
  double vibratoRate = 0;
  // In semitones.
  double vibratoDepth = 0;
  // One-pole low-pass cut-off in Hz (applied twice); 0 leaves the tone bright.
  double lowPass = 0;
  // Detuned copy, in cents, mixed with the tone for a wider sound; 0 for none.
  double detune = 0;
};

// A burst of seeded white noise, shaped like a tone and band-limited by two one-pole filters.
struct Noise {
  double start = 0;
  double duration = 0.1;
  double gain = 1;
  double attack = 0.002;
  double decay = 0;
  double release = 0.02;
  double highPass = 0;
  double lowPass = 0;
  // Low-pass cut-off reached at the end (gliding exponentially); 0 keeps `lowPass`.
  double lowPassEnd = 0;
  uint64_t seed = 1;
};

class Clip {
 public:
  explicit Clip(double seconds, bool isLooping = false);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // A feedback echo. On a looping clip the echo of the end reaches into the start.
  void Echo(double delaySeconds, double feedback, double mix);
  // Scales the clip so its loudest sample peaks at the given level in dB below full scale.
  void Normalise(double peakDbfs);

  const std::vector<float>& Samples() const { return samples; }
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

 private:
  void Accumulate(int64_t index, double value);

  std::vector<float> samples;
  bool looping;
};

}  // namespace quadrille::sound
