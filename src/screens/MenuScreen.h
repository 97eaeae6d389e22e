// The menu screen ("menu"), the home of the game. The back key closes the top popup, and with
// none open it quits the game. When a game ends (ReturnHome) the header goes back to the home
// screens' elements, so nothing of the game's header stays over the screen shown next.
#pragma once

#include "ui/Screen.h"

namespace quadrille {

class MenuScreen : public ui::Screen {
 public:
  void Back() override;
  // The menu's own back control: closes the top popup, else shows the menu.
  void OnEventBack();

 protected:
  // Subscribes to the game manager's ReturnHome.
  void Start() override;

 private:
  void ReturnHome();
};

}  // namespace quadrille
