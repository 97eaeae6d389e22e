// The common base of the game's scene components.
#pragma once

#include "engine/Component.h"

namespace quadrille {

class MonoHandler : public Component {
 public:
  // A hook for authoring tools; the game itself never draws anything here.
  virtual void GUIEditor() {}
};

}  // namespace quadrille
