// The game's short sounds, one recipe per name the game plays them by, in the order the sound
// manifest lists them.
#pragma once

#include <span>

#include "Clip.h"

namespace quadrille::sound {

struct SoundEffect {
  const char* name;
  Clip (*make)();
};

// Effects peak at this level, a little under full scale so overlapping ones rarely clip.
inline constexpr double kEffectPeakDbfs = -3.0;

std::span<const SoundEffect> SoundEffects();

// The effect as the game gets it: made by its recipe and brought to the effects' peak level.
Clip MakeEffect(const SoundEffect& effect);

// The frequency of a MIDI note number (69 is A4 at 440 Hz).
double NoteFrequency(double note);

}  // namespace quadrille::sound
