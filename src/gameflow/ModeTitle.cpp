/*
 * Sets the caption from the current game mode on enable and on a direct Refresh, so a mode change
 * in between leaves the old words until the next one.
 */
#include "gameflow/ModeTitle.h"

#include "engine/Text.h"
#include "gameflow/GameManager.h"

namespace quadrille {

void ModeTitle::Refresh() {
  if (caption == nullptr || !GameManager::Exists()) return;
  switch (GameManager::Instance()->GetGameMode()) {
    case GameMode::LEVEL:
      caption->SetText("");
      break;
    case GameMode::DAILY:
      caption->SetText(GameManager::Instance()->CurrentLanguageData().dailyChallenge);
      break;
    case GameMode::CHALLENGE:
      caption->SetText(GameManager::Instance()->CurrentLanguageData().challenge);
      break;
  }
}

}  // namespace quadrille
