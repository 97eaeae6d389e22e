// Builds what the boosters show: their three buttons on the game screen (the booster's icon on
// a light panel with its price in gold below it), and for every tray slot the rotation marker,
// the hammer marker and the burst where the hammer strikes; links them to the booster manager.
// The play field's layout places the buttons on each screen shape.
#pragma once

#include <vector>

namespace quadrille {

class BoosterManager;
class PieceManager;
class RectTransform;
class Transform;

class BoosterBuilder {
 public:
  // A button's side in canvas units (the layout scales it to the room it finds).
  static constexpr float kButtonSize = 150;
  // The markers sit at the upper right of each slot's room, over the piece, this big (world
  // units; a board cell is about one).
  static constexpr float kMarkerOffset = 1.1f;
  static constexpr float kMarkerSize = 0.8f;
  // Drawn over the tray's pieces at rest, under a held piece.
  static constexpr int kMarkerOrder = 90;

  // The buttons go under screenRoot (the game screen, so they show and fade with it), the
  // markers and bursts under the tray's slots. Returns the buttons' rectangles, by booster id.
  static std::vector<RectTransform*> Build(BoosterManager& boosters, PieceManager& tray,
                                           Transform& screenRoot);
};

}  // namespace quadrille
