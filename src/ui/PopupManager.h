// Shows and hides the game's popups by id; while one is open the game is paused. Until the
// popups exist none is ever open.
#pragma once

#include <string>
#include <vector>

namespace quadrille {

class PopupManager {
 public:
  static bool IsPopupOpen() { return false; }
  static void ClearPopup() {}
};

}  // namespace quadrille
