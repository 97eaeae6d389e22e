// The game screen ("game"), under the board and the game's header while a level is played.
// Leaving it, in any way, ends the game in progress. Its back key is ignored during the first
// level's tutorial and a win's celebration; otherwise it closes the top popup, and with none
// open it opens the settings popup.
#pragma once

#include "ui/Screen.h"

namespace quadrille {

class GameScreen : public ui::Screen {
 public:
  // Ends play (the board, the tray and the win's banner go, and ReturnHome is raised), then
  // hides the screen.
  void Hide(bool back, bool immediate) override;
  void Back() override;
};

}  // namespace quadrille
