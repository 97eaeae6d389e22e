// A plain screen (the calendar's): it shows what the scene puts on it, and its back key closes
// the top popup, or else shows the screen it leads back to.
#pragma once

#include <string>

#include "ui/Screen.h"
#include "ui/ScreenIds.h"

namespace quadrille {

class PlaceholderScreen : public ui::Screen {
 public:
  std::string backScreenId = ScreenIds::MENU;

  void Back() override;
};

}  // namespace quadrille
