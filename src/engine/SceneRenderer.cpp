#include "engine/SceneRenderer.h"

namespace quadrille {

void SceneRenderer::Build(DrawList& list, int width, int height) {
  list.Clear();
  list.width = width;
  list.height = height;
  (void)engine_;
}

}  // namespace quadrille
