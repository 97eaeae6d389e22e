// Starts the game the player (or the command line) asked for once the whole scene is awake.
#pragma once

#include <string>

#include "core/MonoHandler.h"

namespace quadrille {

class GameStarter : public MonoHandler {
 public:
  std::string start;  // "challenge" (the default)

 protected:
  void Start() override;
};

}  // namespace quadrille
