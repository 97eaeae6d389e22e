/*
 * Fills a popup from the game that has just ended and routes its two buttons. OnShowing switches
 * the optional parts off, then uses the game mode to show either the challenge part or the level
 * part, dropping that game's replay data on the way. Both button handlers ignore presses while the
 * popup is not showing or is still animating, and they hide it before the next game or screen is
 * started.
 */
#include "gameflow/GameOverPopup.h"

#include <string>
#include <utility>

#include "core/MyExtensions.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "gameflow/GameManager.h"
#include "levels/LevelData.h"
#include "presentation/SoundManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

void SetText(Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

}  // namespace

void GameOverPopup::Awake() {
  if (replayButton != nullptr) replayButton->onClick.AddListener([this] { OnEventReplay(); });
  if (homeButton != nullptr) homeButton->onClick.AddListener([this] { OnEventHome(); });
}

void GameOverPopup::OnShowing(const PopupData& inData) {
  // These parts go off before the game is looked up, so with no game none of them stays on from an
  // earlier opening.
  MyExtensions::SetActive(targetObj, false);
  MyExtensions::SetActive(challengeObj, false);
  MyExtensions::SetActive(scoreTimeObj, false);
  if (targetContainer != nullptr) targetContainer->gameObject().SetActive(false);
  PlaySound("gameOver");

  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  DataInGame& data = game->GetDataInGame();
  if (game->GetGameMode() == GameMode::CHALLENGE) {
    game->GetLevelChallenge().ClearDataReplay();
    // Written before ReplayGame: data refers to the live record, whose challenge score that call
    // sets to 0, so a later read would show 0.
    SetText(scoreText, std::to_string(data.currentScoreChallenge));
    // Sets the challenge's score back to 0 and saves.
    game->ReplayGame();
    MyExtensions::SetActive(challengeObj, true);
  } else {
    MyExtensions::SetActive(targetObj, true);
    LevelData* level = game->GetCurrentLevelData();
    // Without a level this is false, so the goal container is shown and the level name keeps its
    // old text.
    const bool scoreTime = level != nullptr && level->targetType == TargetType::SCORE_TIME;
    MyExtensions::SetActive(scoreTimeObj, scoreTime);
    if (targetContainer != nullptr) targetContainer->gameObject().SetActive(!scoreTime);
    if (level != nullptr) {
      level->ClearDataReplay();
      // The name is asked for by id plus one, so id 4 passes 5.
      SetText(levelText, game->GetGameMode() == GameMode::DAILY
                             ? game->CurrentLanguageData().challenge
                             : game->GetLevelName(level->id + 1));
    }
    SetText(scoreTimeRequestText, TextAt(inData, 0));
  }
  SetText(bestScoreText, game->CurrentLanguageData().BestScore(data.bestScoreChallenge));
  // The goal displays come in at full size, with the counts they had at the start.
  game->SetTargetParent(targetContainer, false);
}

void GameOverPopup::OnEventReplay() {
  if (!isShowing || isPlayingAnimation) return;
  GameManager* game = GameManager::InstanceIfExists();
  Hide(false);
  if (game == nullptr) return;
  const LevelData* level = game->GetCurrentLevelData();
  // A missing level falls back to the challenge, which also keeps level->id below from reading
  // through null.
  if (game->GetGameMode() == GameMode::CHALLENGE || level == nullptr) {
    game->PlayGameChallenge();
  } else {
    game->PlayGameSelectLevel(level->id);
  }
}

void GameOverPopup::OnEventHome() {
  if (!isShowing || isPlayingAnimation) return;
  GameManager* game = GameManager::InstanceIfExists();
  Hide(false);
  if (game == nullptr) return;
  if (ScreenManager::Exists()) {
    // Leaving the game screen ends play.
    ScreenManager::Instance()->Show(game->GetGameMode() == GameMode::DAILY ? ScreenIds::CALENDAR
                                                                           : ScreenIds::MENU);
  } else {
    game->GoHome();
  }
}

}  // namespace quadrille
