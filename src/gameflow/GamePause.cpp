#include "gameflow/GamePause.h"

#include <string>

#include "engine/Input.h"
#include "gameflow/GameManager.h"
#include "localization/LanguageData.h"
#include "playfield/PlayingManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {

bool GamePause::CanPause() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr || !PopupManager::Exists() || PopupManager::IsPopupOpen()) return false;
  if (ScreenManager* screens = ScreenManager::InstanceIfExists();
      screens != nullptr && screens->CurrentScreenId() != ScreenIds::GAME) {
    return false;
  }
  if (game->TutorialMode() || game->IsWinGame() || game->IsGameOver() || game->HasLeftGame()) {
    return false;
  }
  // The challenge has no clock and is in play once its tray is there; a level is in play once
  // its start sequence has handed over (Playing).
  if (game->GetGameMode() == GameMode::CHALLENGE) {
    PlayingManager* playing = PlayingManager::InstanceIfExists();
    return playing != nullptr && playing->CanClickPiece;
  }
  return game->Playing();
}

bool GamePause::Pause() {
  if (!CanPause()) return false;
  GameManager& game = *GameManager::Instance();
  // The clock's time left is kept now; the board and tray were kept with the last move. While
  // lines are still clearing, the save that ends their move is the one to keep.
  PlayingManager* playing = PlayingManager::InstanceIfExists();
  if (LevelData* level = game.GetPlayingLevel();
      level != nullptr && (playing == nullptr || playing->PendingDestroy().empty())) {
    game.SaveLevel(*level);
  }
  PopupManager::Instance()->Show(PopupIds::PAUSE, Texts(game.CurrentLanguageData()));
  return true;
}

PopupData GamePause::Texts(const LanguageData& words) {
  return PopupData{words.paused, words.pausedInfo, words.continue_};
}

void GamePause::Update() {
  if (!Input::GetFocusLost()) return;
  // Whatever the pause finds, a piece in hand does not wait under a pointer that has gone away.
  if (PlayingManager* playing = PlayingManager::InstanceIfExists()) playing->ReturnHeldPiece();
  Pause();
}

}  // namespace quadrille
