/*
 * Fetches the piece counts through SceneInterface, without naming the catalogue's class.
 */
#include "levels/PieceCounts.h"

#include "core/SceneInterface.h"

namespace quadrille {

IPieceCounts* IPieceCounts::Find() {
  return SceneInterface<IPieceCounts>::Find();
}

}  // namespace quadrille
