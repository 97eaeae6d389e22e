#include "gameflow/GameManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "levels/DataGameContainer.h"
#include "playfield/Block.h"
#include "playfield/BlockGroup.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

constexpr const char* kDataInGameKey = "DataInGame";

void PlaySound(const char* name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundPlayOneShot(name);
}

}  // namespace

// ---- creation and the first frame --------------------------------------------------------------

void GameManager::Awake() {
  if (!engine().options().keepLog) Log::SetEnabled(false);
  Application::SetTargetFrameRate(60);
  Input::SetMultiTouchEnabled(false);
  if (DataGameContainer* lists = DataGameContainer::Instance()) lists->Initialized();
  LoadData();
  UpdateGold(0, true);
}

void GameManager::Start() {
  currentSizeBoard = 8;
}

// ---- the saved record ------------------------------------------------------------------------

void GameManager::LoadData() {
  const std::string text = PlayerPrefs::GetString(kDataInGameKey, "");
  if (text.empty()) {
    LoadDataDefault();
  } else {
    DataInGame loaded;
    std::string error;
    if (JsonRecord::FromJson(text, loaded, &error)) {
      dataInGame_ = loaded;
      dataInGame_.Load();
    } else {
      // Play goes on with the default record; the text is kept so nothing is lost for good.
      Log::Error("The saved player record cannot be read (" + error + "); starting afresh");
      PlayerPrefs::SetString(std::string(kDataInGameKey) + ".unreadable", text);
      LoadDataDefault();
    }
  }
  const std::string today = Application::today();  // YYYY-MM-DD
  dataInGame_.yearLogin = std::stoi(today.substr(0, 4));
  dataInGame_.monthLogin = std::stoi(today.substr(5, 2));
  dataInGame_.dayLogin = std::stoi(today.substr(8, 2));
  SaveData();
}

void GameManager::LoadDataDefault() {
  dataInGame_ = dataInGameDefault;
  dataInGame_.rewardIndex = -1;
}

void GameManager::SaveData() {
  // Nothing is written while the first tutorial level is played.
  if (dataInGame_.tutorial && gameMode == GameMode::LEVEL) return;
  PlayerPrefs::SetString(kDataInGameKey, JsonRecord::ToJson(dataInGame_));
}

bool GameManager::TutorialMode() const {
  return dataInGame_.tutorial && gameMode == GameMode::LEVEL;
}

LevelData* GameManager::GetPlayingLevel() {
  return gameMode == GameMode::CHALLENGE ? &levelChallenge_ : currentLevelData_;
}

// ---- setting a game up -----------------------------------------------------------------------

void GameManager::SetupGame(int level) {
  (void)level;
  PopupManager::ClearPopup();
  PlaySound("startplay");
  VisibleBoardPlaying(false);
  countOutOfMove_ = 0;
  gameOver_ = false;
  if (gameOverPanel != nullptr) gameOverPanel->SetActive(false);
  if (PieceManager* tray = PieceManager::Instance()) tray->Reset();
  if (blockGroup != nullptr) blockGroup->Reset();
  if (AssetManager* assets = AssetManager::Instance()) assets->ResetTargetObj();
  VisibleButton(true);
  currentScore = 0;
  bestScore = dataInGame_.bestScoreChallenge;

  if (gameMode != GameMode::CHALLENGE) {
    // Numbered and daily levels come with the level set.
    Log::Error("Only the challenge can be set up so far");
    return;
  }
  levelChallenge_.SetUp();
  const size_t index = static_cast<size_t>(boardType);
  if (index >= boardPlaying.size() || boardPlaying[index] == nullptr) {
    Log::Error("No board for board type " + std::to_string(index));
    return;
  }
  currentBoard_ = boardPlaying[index];
  currentBoard_->gameObject().SetActive(true);
  currentBoard_->Reset();
  StartGame.Invoke();
  currentScore = dataInGame_.currentScoreChallenge;
  UpdateScore(0);
  currentBoard_->SetUpLevel();
}

void GameManager::GoHome() {
  playing_ = false;
  VisibleBoardPlaying(false);
  ReturnHome.Invoke();
}

void GameManager::ReplayGame() {
  if (gameMode == GameMode::CHALLENGE) {
    levelChallenge_.ClearDataReplay();
  } else if (currentLevelData_ != nullptr) {
    currentLevelData_->ClearDataReplay();
  }
  dataInGame_.currentScoreChallenge = 0;
  SaveData();
}

void GameManager::VisibleBoardPlaying(bool visible) {
  for (BoardContainer* board : boardPlaying) {
    if (board != nullptr) board->gameObject().SetActive(visible);
  }
}

void GameManager::VisibleButton(bool visible) {
  for (Button* button : buttonsInGame) {
    if (button != nullptr) button->interactable = visible;
  }
}

// ---- the block catalogue ---------------------------------------------------------------------

Block* GameManager::FindBlock(int id) const {
  if (id < 0 || blockGroup == nullptr) return nullptr;
  for (Block& block : blockGroup->blocksClassic) {
    if (block.id == id) return &block;
  }
  return nullptr;
}

Block* GameManager::GetBlockNormal() const {
  if (blockGroup == nullptr) return nullptr;
  std::vector<Block*> normal;
  for (Block& block : blockGroup->blocksClassic) {
    if (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL) normal.push_back(&block);
  }
  if (normal.empty()) return nullptr;
  return normal[static_cast<size_t>(Random::Range(0, static_cast<int>(normal.size())))];
}

// ---- score and gold --------------------------------------------------------------------------

void GameManager::UpdateScore(int score) {
  currentScore += score;
  if (gameMode == GameMode::CHALLENGE) {
    bestScore = std::max(bestScore, currentScore);
    ShowScores();
    dataInGame_.currentScoreChallenge = currentScore;
    dataInGame_.bestScoreChallenge = bestScore;
    SaveData();
  }
}

void GameManager::ShowScores() {
  if (bestScoreText != nullptr) bestScoreText->SetText(std::to_string(bestScore));
  if (currentScoreText != nullptr) currentScoreText->SetText(std::to_string(currentScore));
}

void GameManager::UpdateGold(int gold, bool save) {
  if (gold > 0 && save) PlaySound("gold_earn");
  dataInGame_.gold += gold;
  SaveData();
}

void GameManager::EarnRewardGold(int total, Vector3 position, int count) {
  // The flying coins arrive with the gold counter; until then the gold is added at once.
  (void)position;
  (void)count;
  UpdateGold(total, true);
}

void GameManager::UpdateProgressReward(int totalLine) {
  (void)totalLine;
}

void GameManager::PlaceBlockTargetColor() {
  ++movesSettled_;
  if (PlayingManager* playing = PlayingManager::Instance()) {
    linesCleared_ += playing->TotalLineDestroy();
  }
  UpdateBlockTargetColor.Invoke();
}

// ---- the end of a game -----------------------------------------------------------------------

void GameManager::ResultGame(bool checkOutOfMove) {
  if (gameMode != GameMode::CHALLENGE) {
    LevelData* level = currentLevelData_;
    if (level != nullptr && level->WinGame()) return;  // the win sequence comes with levels
  }
  if (!checkOutOfMove || gameOver_) return;
  if (countOutOfMove_ > 1) {
    GameOver();
    return;
  }
  ++countOutOfMove_;
  if (PopupManager::IsPopupOpen()) return;
  PlaySound("outofmove");
  // The out-of-moves offer (a new tray for gold or a reward break) comes with the result
  // popups; until then running out of moves ends the game.
  GameOver();
}

void GameManager::GameOver() {
  if (gameOver_) return;
  gameOver_ = true;
  PlaySound("blockfrezen");
  if (PlayingManager* playing = PlayingManager::Instance()) playing->CanClickPiece = false;
  if (currentBoard_ != nullptr) StartRoutine(currentBoard_->FadeBlockGameOver());
  if (PieceManager* tray = PieceManager::Instance()) {
    StartRoutine(tray->VisiblePiecesInGame(false, false));
  }
}

void GameManager::ShowGameOverPopup(const std::string& text) {
  (void)text;
  PlaySound("gameOver");
  // What the game-over popup does on opening: the game that ended is not resumed.
  if (gameMode == GameMode::CHALLENGE) {
    levelChallenge_.ClearDataReplay();
    dataInGame_.currentScoreChallenge = 0;
    SaveData();
  } else if (currentLevelData_ != nullptr) {
    currentLevelData_->ClearDataReplay();
  }
  if (finalScoreText != nullptr) finalScoreText->SetText(std::to_string(currentScore));
  if (gameOverPanel != nullptr) gameOverPanel->SetActive(true);
}

}  // namespace quadrille
