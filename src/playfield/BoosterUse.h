// The booster in use, as the play field sees it: which one, whether the rotation booster's drag
// has begun, and the moments a booster has done its work. The game flow's booster manager
// implements it.
#pragma once

#include "core/BoosterType.h"

namespace quadrille {

class Piece;

class IBoosterUse {
 public:
  virtual ~IBoosterUse() = default;

  // The scene's boosters, or null.
  static IBoosterUse* Find();

  virtual BoosterType GetBoosterType() const = 0;
  // The rotation booster's hold has turned into a drag.
  virtual bool RotationTriggered() const = 0;
  virtual void SetRotationTriggered(bool triggered) = 0;
  // A booster has done its work.
  virtual void UseBoosterComplete(BoosterType type) = 0;
  // The hammer struck a tray piece.
  virtual void UseHammerBooster(Piece& piece) = 0;
  // A booster is changing the tray or lets the player change it (an active booster, a strike
  // or a bought tray on its way): the tray is not stuck meanwhile.
  virtual bool HoldsTray() const = 0;
};

// The booster in use; NONE when the scene has no boosters.
BoosterType ActiveBooster();

}  // namespace quadrille
