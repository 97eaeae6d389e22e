// What the play field reports about a move, to the game flow that keeps the score, the gold and
// the saved level: a piece placed, the points and gold of its lines kept at once and paid when
// they are gone, the move settled, the tray stuck, the board faded out at a game over.
#pragma once

#include "engine/Vector3.h"

namespace quadrille {

class LevelData;

class IPlacementObserver {
 public:
  virtual ~IPlacementObserver() = default;

  // The scene's observer, or null.
  static IPlacementObserver* Find();

  // A piece went down for score points.
  virtual void PiecePlaced(int score) = 0;
  // At the moment of placing: the points and gold its lines will pay, kept in the record now so
  // the move is saved whole.
  virtual void KeepLineScore(int score) = 0;
  virtual void KeepLineGold(int gold) = 0;
  // The lines are gone: their kept points are paid, their kept gold flies from a world position
  // as coins.
  virtual void PayLineScore(int score) = 0;
  virtual void SendLineGold(int gold, Vector3 from, int coins) = 0;
  // Lines a placement of a numbered level cleared, toward the gift boxes.
  virtual void LinesCleared(int lines) = 0;
  // A placement and its lines have settled; raised right before the move is saved.
  virtual void PlacementSettled() = 0;
  // Saves the level as it will be once the lines still vanishing have paid.
  virtual void SaveLevel(LevelData& level) = 0;
  // A colour block on the board reports whether it now shows its goal colour.
  virtual void ColorTargetShown(bool correct) = 0;
  // No piece of the tray fits any more.
  virtual void TrayStuck() = 0;
  // The board's game-over fade has ended.
  virtual void BoardFadedOut() = 0;
};

}  // namespace quadrille
