// The booster in use (a new tray, rotating the tray's pieces, the hammer), which is all the play
// field asks. Nothing here starts a booster, so none is ever active.
#pragma once

#include "core/BoosterType.h"
#include "core/SingletonComponent.h"

namespace quadrille {

class Piece;

class BoosterManager : public SingletonComponent<BoosterManager> {
 public:
  BoosterType GetBoosterType() const { return boosterType; }
  bool IsRotationTrigger = false;
  void UseBoosterComplete(BoosterType) { boosterType = BoosterType::NONE; }
  void UseHammerBooster(Piece&) { boosterType = BoosterType::NONE; }

  BoosterType boosterType = BoosterType::NONE;
};

// The booster in use; NONE when the scene has no booster manager.
inline BoosterType ActiveBooster() {
  const BoosterManager* boosters = BoosterManager::Instance();
  return boosters != nullptr ? boosters->GetBoosterType() : BoosterType::NONE;
}

}  // namespace quadrille
