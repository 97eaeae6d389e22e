/*
 * Delegates the search to SceneInterface here, so the header needs no scene lookup code.
 */
#include "playfield/PlacementObserver.h"

#include "core/SceneInterface.h"

namespace quadrille {

IPlacementObserver* IPlacementObserver::Find() {
  return SceneInterface<IPlacementObserver>::Find();
}

}  // namespace quadrille
