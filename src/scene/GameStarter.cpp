#include "scene/GameStarter.h"

#include "gameflow/GameManager.h"

namespace quadrille {

void GameStarter::Start() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  // The endless challenge always plays on the 10 x 10 board.
  game->gameMode = GameMode::CHALLENGE;
  game->boardType = BoardType::Classic_10x10;
  game->SetupGame(0);
}

}  // namespace quadrille
