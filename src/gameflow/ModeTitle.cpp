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
      caption->SetText(dailyTitle);
      break;
    case GameMode::CHALLENGE:
      caption->SetText(challengeTitle);
      break;
  }
}

}  // namespace quadrille
