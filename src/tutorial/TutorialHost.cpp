/*
 * Finds the tutorial's host through the scene's interface lookup, anew on each call.
 */
#include "tutorial/TutorialHost.h"

#include "core/SceneInterface.h"

namespace quadrille {

ITutorialHost* ITutorialHost::Find() {
  return SceneInterface<ITutorialHost>::Find();
}

}  // namespace quadrille
