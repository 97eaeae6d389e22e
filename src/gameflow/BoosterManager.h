// The booster in use (a new tray, rotating the tray's pieces, the hammer), which is all the play
// field asks. Nothing here starts a booster, so none is ever active.
#pragma once

#include "core/BoosterType.h"
#include "core/SingletonComponent.h"
#include "playfield/BoosterUse.h"

namespace quadrille {

class Piece;

class BoosterManager : public SingletonComponent<BoosterManager>, public IBoosterUse {
 public:
  BoosterType GetBoosterType() const override { return boosterType; }
  bool IsRotationTrigger = false;
  void UseBoosterComplete(BoosterType) override { boosterType = BoosterType::NONE; }
  void UseHammerBooster(Piece&) override { boosterType = BoosterType::NONE; }
  bool RotationTriggered() const override { return IsRotationTrigger; }
  void SetRotationTriggered(bool triggered) override { IsRotationTrigger = triggered; }

  BoosterType boosterType = BoosterType::NONE;
};

}  // namespace quadrille
