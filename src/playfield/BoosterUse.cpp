/*
 * Looks up the scene's booster interface and answers which booster is in use, even in a scene
 * without one.
 */
#include "playfield/BoosterUse.h"

#include "core/SceneInterface.h"

namespace quadrille {

IBoosterUse* IBoosterUse::Find() {
  return SceneInterface<IBoosterUse>::Find();
}

BoosterType ActiveBooster() {
  const IBoosterUse* boosters = IBoosterUse::Find();
  return boosters != nullptr ? boosters->GetBoosterType() : BoosterType::NONE;
}

}  // namespace quadrille
