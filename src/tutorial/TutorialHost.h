// What the tutorial asks of the game flow once its last step is done: the player's record marks
// the tutorial finished, and is saved. The game flow implements it.
#pragma once

namespace quadrille {

class ITutorialHost {
 public:
  virtual ~ITutorialHost() = default;

  // The scene's host, or null.
  static ITutorialHost* Find();

  virtual void TutorialCompleted() = 0;
};

}  // namespace quadrille
