// The boosters bought with gold: a new tray, rotating the tray's pieces, the hammer. Until they
// arrive none is ever active, and the play field asks only that.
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

}  // namespace quadrille
