// One registered popup: the id it is opened by and the popup itself.
#pragma once

#include <string>

namespace quadrille {

class Popup;

struct PopupInfo {
  std::string popupId;
  Popup* popup = nullptr;
};

}  // namespace quadrille
