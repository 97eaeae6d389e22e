// Lays the goal displays under its object out in one centred row, so the displays that the level
// start and the game-over popup move in line up wherever they come from. Only shown displays
// take a place.
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class TargetRow : public MonoHandler {
 public:
  float spacing = 170.0f;  // from one display's centre to the next, in canvas units

  // Places the shown children now.
  void Arrange();

 protected:
  // Every frame once tweens and animations have moved, before drawing.
  void LateUpdate() override { Arrange(); }
};

}  // namespace quadrille
