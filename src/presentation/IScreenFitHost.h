// What the camera fitter asks of the game it is part of: the board type of the game in play, and
// the moment a game has been set up. The game flow answers it; without one the fitter takes the
// small boards' values and fits only on screen changes.
#pragma once

#include "core/BoardType.h"
#include "core/GameEvent.h"

namespace quadrille {

class IScreenFitHost {
 public:
  virtual ~IScreenFitHost() = default;

  // The scene's host, or null.
  static IScreenFitHost* Find();

  virtual BoardType PlayedBoardType() const = 0;
  // Raised once a game's board has been set up.
  virtual GameEvent& GameStarted() = 0;
};

}  // namespace quadrille
