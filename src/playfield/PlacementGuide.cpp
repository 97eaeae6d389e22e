/*
 * Keeps the SceneInterface lookup out of the header, so callers include only the interface.
 */
#include "playfield/PlacementGuide.h"

#include "core/SceneInterface.h"

namespace quadrille {

IPlacementGuide* IPlacementGuide::Find() {
  return SceneInterface<IPlacementGuide>::Find();
}

}  // namespace quadrille
