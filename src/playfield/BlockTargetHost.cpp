/*
 * Hands the search for the game's host to the scene lookup.
 */
#include "playfield/BlockTargetHost.h"

#include "core/SceneInterface.h"

namespace quadrille {

IBlockTargetHost* IBlockTargetHost::Find() {
  return SceneInterface<IBlockTargetHost>::Find();
}

}  // namespace quadrille
