// The interface of the game screen: the background, the challenge's score and best score, and
// the panel shown when the game is over.
#pragma once

namespace quadrille {

class GameManager;

class HudBuilder {
 public:
  // Sorting orders: behind the board, above the play field, above everything.
  static constexpr int kBackgroundOrder = -100;
  static constexpr int kHudOrder = 50;
  static constexpr int kGameOverOrder = 400;

  static void BuildBackground();
  // Makes the score texts and the game-over panel and links them to the game manager.
  static void BuildHud(GameManager& game);
};

}  // namespace quadrille
