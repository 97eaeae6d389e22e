// The caption on the game header's title plate: each time the plate is shown it names the game
// being played. A numbered level shows its own level name there instead (a text of the level
// mode only), so this caption is empty then.
#pragma once

#include <string>

#include "core/MonoHandler.h"

namespace quadrille {

class Text;

class ModeTitle : public MonoHandler {
 public:
  Text* caption = nullptr;

  // The caption for the game mode now being played.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace quadrille
