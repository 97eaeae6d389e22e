// The menu screen ("menu"), the home of the game. It holds the back-key rule: the back key
// closes the top popup, and with none open it quits the game.
#pragma once

#include "ui/Screen.h"

namespace quadrille {

class MenuScreen : public ui::Screen {
 public:
  void Back() override;
  // The menu's own back control: closes the top popup, else shows the menu.
  void OnEventBack();
};

}  // namespace quadrille
