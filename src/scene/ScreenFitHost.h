// Answers the camera fitter's questions from the game manager: the board type in play and the
// game-start event.
#pragma once

#include "core/MonoHandler.h"
#include "presentation/IScreenFitHost.h"

namespace quadrille {

class GameManager;

class ScreenFitHost : public MonoHandler, public IScreenFitHost {
 public:
  GameManager* game = nullptr;  // scene link

  BoardType PlayedBoardType() const override;
  GameEvent& GameStarted() override;

 private:
  GameEvent none_;  // what is heard without a game manager: nothing
};

}  // namespace quadrille
