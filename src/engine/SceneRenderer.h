// Builds one frame's draw list from the scene: sprites under the main camera and interface
// canvases, in one sorting order.
#pragma once

#include "engine/DrawList.h"

namespace quadrille {

class Engine;

class SceneRenderer {
 public:
  explicit SceneRenderer(Engine& engine) : engine_(engine) {}
  void Build(DrawList& list, int width, int height);

 private:
  Engine& engine_;
};

}  // namespace quadrille
