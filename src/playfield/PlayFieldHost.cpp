/*
 * Asks SceneInterface for the host on each call and keeps no pointer between calls.
 */
#include "playfield/PlayFieldHost.h"

#include "core/SceneInterface.h"

namespace quadrille {

IPlayFieldHost* IPlayFieldHost::Find() {
  return SceneInterface<IPlayFieldHost>::Find();
}

bool InTutorial() {
  const IPlayFieldHost* host = IPlayFieldHost::Find();
  // The null test must stay first: it stops PlayingTutorial() being called through null.
  return host != nullptr && host->PlayingTutorial();
}

}  // namespace quadrille
