// A game-mode object that the scene may attach to a mode: it shows what belongs to the mode and
// could steer the tray. The play field keeps a registry of them and does not call them.
#pragma once

#include "core/GameMode.h"

namespace quadrille {

class IGameMode {
 public:
  virtual ~IGameMode() = default;

  virtual GameMode GetGameMode() const = 0;
  // Whether the mode wants to choose the next piece itself.
  virtual bool NextPiece() = 0;
  virtual void Setup() = 0;
  virtual void ActionPlacePiece() = 0;
  virtual void ActionDestroyBlock() = 0;
  virtual void Reset() = 0;
  virtual void ReturnHome() = 0;
};

}  // namespace quadrille
