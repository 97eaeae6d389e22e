// The background music: a gentle loop of soft pads, a round bass and a chiming arpeggio, built
// so its end runs straight into its start.
#pragma once

#include "Clip.h"

namespace quadrille::sound {

// Music peaks well below the effects so they stay clear over it.
inline constexpr double kMusicPeakDbfs = -10.0;

Clip MakeMusic();

}  // namespace quadrille::sound
