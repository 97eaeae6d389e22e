// The game screen ("game"), under the board and the game's header while a level is played. So
// far it holds the back-key rule: ignored during the first level's tutorial, otherwise it closes
// the top popup, and with none open it opens the settings popup.
#pragma once

#include "ui/Screen.h"

namespace quadrille {

class GameScreen : public ui::Screen {
 public:
  void Back() override;
};

}  // namespace quadrille
