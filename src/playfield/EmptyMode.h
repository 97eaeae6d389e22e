// The plain game-mode object: it only shows the scene objects that belong to its mode while that
// mode is set up and hides them on the way home. It registers itself with the playing manager.
#pragma once

#include <vector>

#include "core/GameMode.h"
#include "core/MonoHandler.h"
#include "playfield/IGameMode.h"

namespace quadrille {

class GameObject;

class EmptyMode : public MonoHandler, public IGameMode {
 public:
  GameMode gameMode = GameMode::LEVEL;
  std::vector<GameObject*> objsUsedInMode;

  GameMode GetGameMode() const override { return gameMode; }
  bool NextPiece() override { return false; }
  void Setup() override;
  void ActionPlacePiece() override {}
  void ActionDestroyBlock() override {}
  void Reset() override {}
  void ReturnHome() override;

 protected:
  // Registers with the playing manager once the scene exists.
  void Awake() override;
};

}  // namespace quadrille
