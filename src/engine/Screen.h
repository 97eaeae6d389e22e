// The size of what the game draws into, in pixels.
#pragma once

#include "engine/Engine.h"

namespace quadrille {

class Screen {
 public:
  static int width() { return Engine::Current().screenWidth(); }
  static int height() { return Engine::Current().screenHeight(); }
};

}  // namespace quadrille
