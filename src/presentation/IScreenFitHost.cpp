/*
 * Asks SceneInterface for the host afresh on every call, caching nothing.
 */
#include "presentation/IScreenFitHost.h"

#include "core/SceneInterface.h"

namespace quadrille {

IScreenFitHost* IScreenFitHost::Find() {
  return SceneInterface<IScreenFitHost>::Find();
}

}  // namespace quadrille
