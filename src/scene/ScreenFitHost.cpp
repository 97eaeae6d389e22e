/*
 * Forwards to the linked game manager, or falls back to Classic_8x8 and a private event without
 * one.
 */
#include "scene/ScreenFitHost.h"

#include "gameflow/GameManager.h"

namespace quadrille {

BoardType ScreenFitHost::PlayedBoardType() const {
  return game != nullptr ? game->GetBoardType() : BoardType::Classic_8x8;
}

GameEvent& ScreenFitHost::GameStarted() {
  return game != nullptr ? game->StartGame : none_;
}

}  // namespace quadrille
