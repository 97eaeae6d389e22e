#include "gameflow/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/ConstValue.h"
#include "core/MyExtensions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/PreferencesBatch.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "gameflow/AdvertisingService.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/ScoreTimeTarget.h"
#include "levels/TargetUI.h"
#include "playfield/Block.h"
#include "playfield/BlockGroup.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/BoxGift.h"
#include "presentation/EffectObj.h"
#include "presentation/ResourcesMoveEffect.h"
#include "presentation/SoundManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

constexpr const char* kDataInGameKey = "DataInGame";
// A stored record that cannot be read is kept under this key, never overwritten by the default
// record that replaces it.
constexpr const char* kUnreadableSuffix = PlayerPrefs::kUnreadableSuffix;

// A new player starts with this much gold.
constexpr int kStartingGold = 200;
// Gold added at every start in test mode.
constexpr int kTestModeGold = 10000;

// The level-start sequence: the targets popup shows the goals this long, and the clock may run
// this long after they have moved to the header.
constexpr float kTargetsShowTime = 1.3f;
constexpr float kPlayingDelay = 0.5f;
// A win shows its effect and banner this long before the win popup or the calendar.
constexpr float kWinPopupDelay = 1.7f;
// Without a win popup, the claim's pause before the next level.
constexpr float kClaimNextLevelDelay = 1.1f;
// A rescue tray: dealt this long after the purchase, its fit tests this long after that.
constexpr float kNewPiecesDelay = 0.3f;
constexpr float kNewPiecesCheckDelay = 0.202f;
// A second press within this time is a double tap.
constexpr float kDoubleClickTime = 0.2f;
// The gift bar is measured once the first layout pass has settled.
constexpr float kProgressLayoutDelay = 0.04f;
// A gift box's gold leaves it this long after it starts opening.
constexpr float kBoxRewardDelay = 0.6f;
// The bar's smooth fill: it runs this long, reaching its target in this many frames.
constexpr float kSliderDuration = 0.6f;
constexpr float kSliderSteps = 20.0f;
constexpr float kSliderWaitBegin = 0.02f;
constexpr float kSliderWaitEnd = 0.02f;
// The pulse of the gold counter when the player cannot pay, and of the coin icon as coins land.
constexpr float kCannotPayScale = 1.2f;
constexpr float kCannotPayDuration = 0.3f;
constexpr float kCoinLandScale = 1.23f;
constexpr float kCoinLandDuration = 0.07f;
// Goal displays grow in over this time when they reach the header.
constexpr float kTargetShowDuration = 0.2f;

// The three coins of a reward leave in these directions (radians, 0 straight up), each turned
// by a random share of up to kCoinAngleSpread either way.
constexpr std::array<float, 3> kCoinAngles = {3.0f, 5.5f, 10.0f};
constexpr float kCoinAngleSpread = 3.0f;

bool PopupRegistered(const char* id) {
  return PopupManager::Exists() && PopupManager::Instance()->GetPopupById(id) != nullptr;
}

PlayingManager* Playfield() {
  return PlayingManager::InstanceIfExists();
}

PieceManager* Tray() {
  return PieceManager::InstanceIfExists();
}

}  // namespace

GameManager::GameManager() {
  dataInGameDefault.gold = kStartingGold;
  dataInGameDefault.currentLanguage = 0;  // English, the first language
  dataInGameDefault.muteMusic = false;
  dataInGameDefault.muteSound = false;
  dataInGameDefault.tutorial = true;
}

// ---- creation and the first frame --------------------------------------------------------------

void GameManager::Awake() {
  if (!engine().options().keepLog) Log::SetEnabled(false);
  Application::SetTargetFrameRate(60);
  Input::SetMultiTouchEnabled(false);
  if (DataGameContainer* lists = DataGameContainer::Instance()) lists->Initialized();
  LoadData();
  // The mute switches live in the record.
  if (SoundManager::Exists()) SoundManager::Instance()->settings = &dataInGame_;
  // The languages are loaded here once they have their text table.
  if (testMode) {
    if (DataGameContainer* lists = DataGameContainer::Instance()) {
      for (const LevelData& level : lists->GetLevelsNormalData())
        level.SaveLevelComplete();
      dataInGame_.lastLevel = std::max(0, NormalLevelCount() - 1);
    }
    UpdateGold(kTestModeGold, true);
  } else {
    UpdateGold(0, true);
  }
  HideWinObjects();
  if (TutorialManager::Exists()) {
    TutorialManager::Instance()->FinishTutorial += [this] { ShowTarget(); };
  }
}

void GameManager::Start() {
  currentSizeBoard = 8;
  IAdvertisingService& ads = AdvertisingService::Get();
  ads.Initialize();
  ads.ShowBanner(IAdvertisingService::BannerPosition::Bottom,
                 IAdvertisingService::BannerType::Standard);
  Timer::Schedule(*this, kProgressLayoutDelay, [this] { LayoutProgressReward(); });
}

void GameManager::FixedUpdate() {
  if (!playing_ || TutorialMode() || currentLevelData_ == nullptr) return;
  if (gameMode == GameMode::CHALLENGE || PopupManager::IsPopupOpen()) return;
  // Once the game is decided the clock stops: a win must not run out of time while its
  // effects play, and a game over needs no second one.
  if (isWinGame_ || gameOver_) return;
  for (const std::shared_ptr<Target>& target : currentLevelData_->targets) {
    if (target) target->ManualUpdate();
  }
}

// ---- the saved record ------------------------------------------------------------------------

void GameManager::LoadData() {
  const std::string text = PlayerPrefs::GetText(kDataInGameKey);
  if (text.empty()) {
    LoadDataDefault();
  } else {
    DataInGame loaded;
    std::string error;
    std::vector<std::string> clamped;
    if (DataInGame::ReadStored(text, loaded, &error, clamped)) {
      if (!clamped.empty()) {
        for (const std::string& field : clamped)
          Log::Error("The saved player record: " + field);
        // The text as it was is kept aside (unless an older one already is), so the change can
        // be undone by hand.
        const std::string aside = std::string(kDataInGameKey) + kUnreadableSuffix;
        if (PlayerPrefs::GetString(aside, "").empty()) PlayerPrefs::SetString(aside, text);
      }
      dataInGame_ = loaded;
      dataInGame_.Load();
      UpdateCalendar();
    } else {
      // Play goes on with the default record; the text is kept so nothing is lost for good.
      Log::Error("The saved player record cannot be read (" + error + "); starting afresh");
      PlayerPrefs::SetString(std::string(kDataInGameKey) + kUnreadableSuffix, text);
      LoadDataDefault();
    }
  }
  const std::string today = Application::today();  // YYYY-MM-DD
  dataInGame_.yearLogin = std::stoi(today.substr(0, 4));
  dataInGame_.monthLogin = std::stoi(today.substr(5, 2));
  dataInGame_.dayLogin = std::stoi(today.substr(8, 2));
  // The leaderboard is made here once it exists.
  SaveData();
}

void GameManager::LoadDataDefault() {
  dataInGame_ = dataInGameDefault;
  RefeshCalendar();
  dataInGame_.rewardIndex = -1;
}

void GameManager::SaveData() {
  // Nothing is written while the first tutorial level is played.
  if (dataInGame_.tutorial && gameMode == GameMode::LEVEL) return;
  PlayerPrefs::SetString(kDataInGameKey, JsonRecord::ToJson(dataInGame_));
}

void GameManager::RefeshCalendar() {
  const std::string today = Application::today();  // YYYY-MM-DD
  const int year = std::stoi(today.substr(0, 4));
  const int month = std::stoi(today.substr(5, 2));
  dataInGame_.startMonthCalendar = month;
  dataInGame_.startYearCalendar = year;
  // Two months back, across the turn of the year when need be.
  const int limit = (year * 12 + month - 1) - 2;
  dataInGame_.limitYearCalendar = limit / 12;
  dataInGame_.limitMonthCalendar = limit % 12 + 1;
}

void GameManager::UpdateCalendar() {
  // The stored calendar window stands as it is: nothing renews it at start-up.
}

bool GameManager::TutorialMode() const {
  return dataInGame_.tutorial && gameMode == GameMode::LEVEL;
}

LevelData* GameManager::GetPlayingLevel() {
  return gameMode == GameMode::CHALLENGE ? &levelChallenge_ : currentLevelData_;
}

std::string GameManager::GetScoreTimeRequest() const {
  return scoreTimeRequestText != nullptr ? scoreTimeRequestText->text() : std::string();
}

int GameManager::NormalLevelCount() const {
  const DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  return lists != nullptr ? static_cast<int>(lists->GetLevelsNormalData().size()) : 0;
}

// ---- setting a game up -----------------------------------------------------------------------

void GameManager::SetupGame(int level) {
  PopupManager::ClearPopup();
  PlaySound("startplay");
  VisibleBoardPlaying(false);
  countOutOfMove = 0;
  IsWinGameAnimation = false;
  gameOver_ = false;
  gameOverShown_ = false;
  leftGame_ = false;
  HideWinObjects();
  if (gameOverPanel != nullptr) gameOverPanel->SetActive(false);
  if (PieceManager* tray = Tray()) tray->Reset();
  isWinGame_ = false;
  if (blockGroup != nullptr) blockGroup->Reset();
  if (AssetManager* assets = AssetManager::Instance()) assets->ResetTargetObj();
  VisibleButton(true);
  currentScore = 0;
  keptScore_ = 0;
  bestScore = dataInGame_.bestScoreChallenge;
  for (GameObject* object : levelsObj) {
    if (object != nullptr) object->SetActive(false);
  }

  switch (gameMode) {
    case GameMode::LEVEL: {
      if (!blocksLineDestroyReward.empty() &&
          dataInGame_.progressReward >= blocksLineDestroyReward.back()) {
        ResetProgressReward();
      }
      for (GameObject* object : levelsObj) {
        if (object != nullptr) object->SetActive(true);
      }
      if (!LoadLevel(GameMode::LEVEL, level)) return;
      if (levelNameText != nullptr) levelNameText->SetText(GetLevelName(currentLevelData_->id + 1));
      if (!PrepareBoardAndHeader()) return;
      if (!dataInGame_.tutorial) {
        ShowTarget();
        return;
      }
      if (TutorialManager* tutorial = TutorialManager::Instance()) {
        tutorial->Setup();
        tutorial->ActiveTutorialClassic();
      } else {
        Log::Error("The tutorial is pending but there is no tutorial; the level starts");
        ShowTarget();
      }
      playing_ = true;
      return;
    }
    case GameMode::DAILY:
      if (!LoadLevel(GameMode::DAILY, level)) return;
      if (!PrepareBoardAndHeader()) return;
      ShowTarget();
      return;
    case GameMode::CHALLENGE:
      levelChallenge_.SetUp();
      if (!UseBoard(boardType)) return;
      StartGame.Invoke();
      currentScore = dataInGame_.currentScoreChallenge;
      UpdateScore(0);
      ShowHeader({kHeaderGold, kHeaderSettings, kHeaderChallenge, kHeaderGift, kHeaderTitle});
      currentBoard_->SetUpLevel();
      return;
  }
}

bool GameManager::LoadLevel(GameMode list, int level) {
  DataGameContainer* lists = DataGameContainer::Instance();
  LevelData* data = lists != nullptr ? lists->GetLevel(list, level) : nullptr;
  if (data == nullptr) {
    Log::Error("No level " + std::to_string(level) + " to set up");
    return false;
  }
  currentLevelData_ = data;
  // A level that was won before always starts from its file.
  if (data->IsLevelCompleted()) data->ClearDataReplay();
  data->SetUp();
  // Its goals are made anew by the set-up; a score goal whose clock runs out ends the game.
  for (const std::shared_ptr<Target>& target : data->targets) {
    if (auto* timed = dynamic_cast<ScoreTimeTarget*>(target.get())) {
      timed->ClockOut += [this] { GameOver(); };
    }
  }
  return true;
}

bool GameManager::UseBoard(BoardType type) {
  const size_t index = static_cast<size_t>(type);
  if (index >= boardPlaying.size() || boardPlaying[index] == nullptr) {
    Log::Error("No board for board type " + std::to_string(index));
    return false;
  }
  currentBoard_ = boardPlaying[index];
  currentBoard_->gameObject().SetActive(true);
  currentBoard_->Reset();
  return true;
}

bool GameManager::PrepareBoardAndHeader() {
  boardType = currentLevelData_->boardType;
  if (!UseBoard(boardType)) return false;
  if (targetContainer != nullptr) targetContainer->gameObject().SetActive(false);
  if (timeHeaderObj != nullptr) timeHeaderObj->SetActive(false);
  if (currentLevelData_->targetType == TargetType::SCORE_TIME) {
    if (timeHeaderObj != nullptr) timeHeaderObj->SetActive(true);
    currentScore = 0;
    if (scoreText != nullptr) scoreText->SetText("0");
    ShowHeader({kHeaderGold, kHeaderSettings, kHeaderScoreTime, kHeaderGift, kHeaderTitle});
    UpdateScoreTime(0);
  } else {
    if (targetContainer != nullptr) targetContainer->gameObject().SetActive(true);
    ShowHeader({kHeaderGold, kHeaderSettings, kHeaderTargets, kHeaderGift, kHeaderTitle});
  }
  StartGame.Invoke();
  return true;
}

void GameManager::PlayGameLastLevel() {
  SetupGame(OutRangeLevel() ? NormalLevelCount() - 1 : dataInGame_.lastLevel);
}

void GameManager::ShowTarget() {
  const bool targetsPopup = PopupRegistered(PopupIds::TARGETS);
  if (targetsPopup) PopupManager::Instance()->Show(PopupIds::TARGETS);
  CreateTargetGame();
  if (currentBoard_ != nullptr) currentBoard_->SetUpLevel();
  // The delays are not cancelled by leaving or by the next set-up: each reads the state of the
  // moment it runs.
  Timer::Schedule(*this, kTargetsShowTime, [this, targetsPopup] {
    Timer::Schedule(*this, kPlayingDelay, [this] { playing_ = true; });
    SetTargetParent(targetContainer, true);
    // Closed whatever its back-key flag says.
    if (targetsPopup && PopupManager::Exists()) PopupManager::Instance()->Hide(true);
    if (gameMode != GameMode::CHALLENGE) {
      WinGame();  // goals met from the start win at once
    } else {
      isWinGame_ = false;
    }
  });
}

void GameManager::CreateTargetGame() {
  targetUIs_.clear();
  if (currentLevelData_ == nullptr) return;
  if (currentLevelData_->targetType == TargetType::SCORE_TIME) {
    const std::array<Text*, 3> texts = {timeText, scoreText, scoreTimeRequestText};
    for (const std::shared_ptr<Target>& target : currentLevelData_->targets) {
      if (target) target->SetPlayGame(texts);
    }
    return;
  }
  AssetManager* assets = AssetManager::Instance();
  if (assets == nullptr) return;
  for (const std::shared_ptr<Target>& target : currentLevelData_->targets) {
    const auto* collect = dynamic_cast<const CollectTarget*>(target.get());
    // A goal met from the start gets no display.
    if (collect == nullptr || collect->numComplete <= 0) continue;
    auto* display = dynamic_cast<TargetUI*>(assets->RegisterTargetUI());
    if (display == nullptr) return;
    const Block* block = FindBlock(collect->collectID);
    display->Setup(target, TargetType::COLLECT,
                   block != nullptr ? block->GetBlockImage() : nullptr);
    if (targetPopupContainer != nullptr) {
      display->transform().SetParent(targetPopupContainer, false);
    }
    targetUIs_.push_back(display);
  }
}

void GameManager::SetTargetParent(Transform* parent, bool startGame) {
  for (TargetUI* display : targetUIs_) {
    if (parent != nullptr) display->transform().SetParent(parent, false);
    if (startGame) {
      display->transform().SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
      display->ShowStartGame(kTargetShowDuration, *this);
    } else {
      display->transform().SetLocalScale(Vector3::One());
      display->GameOver();
    }
  }
}

void GameManager::GoHome() {
  playing_ = false;
  leftGame_ = true;
  VisibleBoardPlaying(false);
  HideWinObjects();
  if (gameOverPanel != nullptr) gameOverPanel->SetActive(false);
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

bool GameManager::OutRangeLevel() const {
  return dataInGame_.lastLevel > NormalLevelCount() - 1;
}

std::string GameManager::GetLevelName(int level) const {
  // The current language's word for a level, once the languages exist.
  return "Level " + std::to_string(level);
}

int GameManager::GetTotalPage() const {
  const int count = NormalLevelCount();
  return count / ConstValue::LEVELS_ONE_PAGE + (count % ConstValue::LEVELS_ONE_PAGE != 0 ? 1 : 0);
}

std::vector<LevelData*> GameManager::GetListLevelPage(int position) const {
  std::vector<LevelData*> page;
  DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  if (lists == nullptr || position < 0) return page;
  const int count = NormalLevelCount();
  const int first = position * ConstValue::LEVELS_ONE_PAGE;
  for (int i = first; i < first + ConstValue::LEVELS_ONE_PAGE && i < count; ++i) {
    page.push_back(lists->GetLevelAt(GameMode::LEVEL, i));
  }
  return page;
}

bool GameManager::PrevDoubleClick() {
  if (PlayClick) return true;
  PlayClick = true;
  Timer::Schedule(*this, kDoubleClickTime, [this] { PlayClick = false; });
  return false;
}

void GameManager::ShowHeader(const std::vector<int>& objs) {
  for (GameObject* object : headerObjs) {
    if (object != nullptr) object->SetActive(false);
  }
  for (int index : objs) {
    if (index < 0 || index >= static_cast<int>(headerObjs.size())) continue;
    if (GameObject* object = headerObjs[static_cast<size_t>(index)]) object->SetActive(true);
  }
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

void GameManager::HideWinObjects() {
  if (effWin != nullptr) effWin->gameObject().SetActive(false);
  if (levelCompleteAnimation != nullptr) levelCompleteAnimation->SetActive(false);
}

// ---- the block catalogue and the goal displays -------------------------------------------------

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

TargetUI* GameManager::FindTargetUI(int id) const {
  for (TargetUI* display : targetUIs_) {
    if (display->GetTargetID() == id) return display;
  }
  return nullptr;
}

// ---- the end of a game -----------------------------------------------------------------------

void GameManager::WinGame() {
  // The win runs once a game: the goal checks that follow it (a line's score after the
  // placement's, the collected blocks still flying) find it won already. A game that is over
  // is lost for good: the lines still vanishing when the clock ran out score, but win nothing.
  if (isWinGame_ || gameOver_) return;
  isWinGame_ = currentLevelData_ != nullptr && currentLevelData_->WinGame();
  if (isWinGame_) WinGameProgress();
}

void GameManager::WinGameProgress() {
  PlaySound("win");
  VisibleButton(false);
  IsWinGameAnimation = true;
  if (effWin != nullptr) {
    effWin->gameObject().SetActive(true);
    effWin->Play();
  }
  if (levelCompleteAnimation != nullptr) {
    levelCompleteAnimation->transform().SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
    levelCompleteAnimation->SetActive(true);
  }
  if (PlayingManager* playing = Playfield()) playing->CanClickPiece = false;
  switch (gameMode) {
    case GameMode::DAILY:
      if (currentLevelData_ != nullptr) currentLevelData_->SaveLevelComplete();
      CurrentCalendarItem.complete = true;
      if (!NamePrefabDaily.empty()) {
        PlayerPrefs::SetString(NamePrefabDaily, JsonRecord::ToJson(CurrentCalendarItem));
      }
      ++DayComplete;
      Timer::Schedule(*this, kWinPopupDelay, [this] {
        IsWinDaily = true;
        if (ScreenManager::Exists()) ScreenManager::Instance()->Show(ScreenIds::CALENDAR);
      });
      break;
    case GameMode::LEVEL:
      if (currentLevelData_ != nullptr && !currentLevelData_->IsLevelCompleted()) {
        ++dataInGame_.lastLevel;
        currentLevelData_->SaveLevelComplete();
      }
      Timer::Schedule(*this, kWinPopupDelay, [this] {
        if (PopupRegistered(PopupIds::WIN)) {
          PopupManager::Instance()->Show(PopupIds::WIN);
        } else {
          ClaimWithoutWinPopup();
        }
      });
      SaveData();
      break;
    case GameMode::CHALLENGE:
      break;  // the challenge is never won
  }
}

void GameManager::ClaimWithoutWinPopup() {
  // What the win popup's claim does: the reward flies in, then the next level (or the menu
  // once every level is won). Without it a won level would leave the player stuck.
  IsWinGameAnimation = false;
  const Vector3 from = levelCompleteAnimation != nullptr
                           ? levelCompleteAnimation->transform().position()
                           : Vector3();
  EarnRewardGold(GOLD_LEVEL_COMPLETE_EARN_REWARD, from, 3);
  Timer::Schedule(*this, kClaimNextLevelDelay, [this] {
    if (OutRangeLevel()) {
      // Leaving the game screen ends play; without screens, play ends here.
      if (ScreenManager::Exists()) {
        ScreenManager::Instance()->Show(ScreenIds::MENU);
      } else {
        GoHome();
      }
      return;
    }
    gameMode = GameMode::LEVEL;
    PlayGameLastLevel();
  });
}

void GameManager::UpdateNextLevel() {
  ++dataInGame_.lastLevel;
}

void GameManager::ResultGame(bool checkOutOfMove) {
  // A decided game has no more results: neither a late win nor further offers.
  if (gameOver_) return;
  if (gameMode == GameMode::CHALLENGE) {
    isWinGame_ = false;
  } else {
    WinGame();
    if (isWinGame_) return;  // met goals win even when no piece fits
  }
  if (!checkOutOfMove) return;
  if (countOutOfMove > ConstValue::LIMIT_SHOW_OUT_OF_MOVE - 1) {
    GameOver();
    return;
  }
  ++countOutOfMove;
  OutOfMove();
}

void GameManager::OutOfMove() {
  // An open popup keeps the game paused; the offer still counts.
  if (PopupManager::IsPopupOpen()) return;
  if (!PopupRegistered(PopupIds::OUT_OF_MOVE)) {
    // Without the offer's popup the offer is declined, as its refusal would.
    GameOver();
    return;
  }
  PlaySound("outofmove");
  PopupManager::Instance()->Show(PopupIds::OUT_OF_MOVE);
}

void GameManager::GameOver() {
  // A won game cannot be lost: its clock or a last move check may still come due.
  if (gameOver_ || isWinGame_) return;
  gameOver_ = true;
  PlaySound("blockfrezen");
  if (PlayingManager* playing = Playfield()) playing->CanClickPiece = false;
  if (currentBoard_ != nullptr) StartRoutine(currentBoard_->FadeBlockGameOver());
  if (PieceManager* tray = Tray()) StartRoutine(tray->VisiblePiecesInGame(false, false));
}

void GameManager::ShowGameOverPopup(const std::string& text) {
  gameOverShown_ = true;
  if (PopupRegistered(PopupIds::GAME_OVER)) {
    PopupManager::Instance()->Show(PopupIds::GAME_OVER, PopupData{text});
    return;
  }
  // The stand-in panel does on opening what the popup would: the game that ended is not
  // resumed.
  PlaySound("gameOver");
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

void GameManager::CreateNewPieces() {
  PieceManager* tray = Tray();
  if (tray == nullptr) return;
  // The new tray is drawn now and kept with whatever paid for it; it is shown a moment later.
  const PieceManager::RescueBatch batch = tray->DrawRescueBatch();
  if (LevelData* level = GetPlayingLevel(); level != nullptr) {
    for (size_t i = 0; i < level->pieces.size() && i < batch.size(); ++i)
      level->pieces[i] = batch[i];
    if (!TutorialMode()) SaveLevelAsKept(*level);
  }
  Timer::Schedule(*this, kNewPiecesDelay, [this, batch] {
    if (PlayingManager* playing = Playfield()) playing->CanClickPiece = true;
    PieceManager* shown = Tray();
    if (shown == nullptr) return;
    StartRoutine(shown->VisiblePiecesInGame(false, false));
    shown->OutOfMove(batch);
    shown->StartCheckPieceCanPlaceBoard(kNewPiecesCheckDelay);
  });
}

void GameManager::OnEventEarnFreeGold() {
  AdvertisingService::Get().ShowRewardedVideo([this](bool completed) {
    if (!completed) return;
    const Vector3 from = freeGoldPoint != nullptr ? freeGoldPoint->position() : Vector3();
    EarnRewardGold(GOLD_FREE_WATCH_VIDEO, from, 3);
  });
}

// ---- score and gold --------------------------------------------------------------------------

void GameManager::UpdateScore(int score) {
  currentScore = MyExtensions::SaturatingAdd(currentScore, score);
  if (gameMode == GameMode::CHALLENGE) {
    bestScore = std::max(bestScore, currentScore);
    if (bestScoreText != nullptr) bestScoreText->SetText(std::to_string(bestScore));
    if (currentScoreText != nullptr) currentScoreText->SetText(std::to_string(currentScore));
    // The record is ahead of the counters by the points of destructions still running.
    dataInGame_.currentScoreChallenge = MyExtensions::SaturatingAdd(currentScore, keptScore_);
    dataInGame_.bestScoreChallenge = std::max(bestScore, dataInGame_.currentScoreChallenge);
    SaveData();
    return;
  }
  if (currentLevelData_ == nullptr || currentLevelData_->targetType != TargetType::SCORE_TIME) {
    return;  // a collect level keeps its score to itself
  }
  if (scoreText != nullptr) scoreText->SetText(std::to_string(currentScore));
  if (!currentLevelData_->targets.empty()) {
    if (auto* goal = dynamic_cast<ScoreTimeTarget*>(currentLevelData_->targets.front().get())) {
      goal->currentScore = MyExtensions::SaturatingAdd(goal->currentScore, score);
    }
  }
  WinGame();
}

void GameManager::KeepScore(int score) {
  keptScore_ = MyExtensions::SaturatingAdd(keptScore_, score);
  if (gameMode != GameMode::CHALLENGE) return;
  dataInGame_.currentScoreChallenge = MyExtensions::SaturatingAdd(currentScore, keptScore_);
  dataInGame_.bestScoreChallenge = std::max(bestScore, dataInGame_.currentScoreChallenge);
  SaveData();
}

void GameManager::PayKeptScore(int score) {
  keptScore_ = std::max(0, keptScore_ - score);
  UpdateScore(score);
}

void GameManager::SaveLevelAsKept(LevelData& level) {
  ScoreTimeTarget* goal = nullptr;
  if (gameMode != GameMode::CHALLENGE && level.targetType == TargetType::SCORE_TIME &&
      !level.targets.empty()) {
    goal = dynamic_cast<ScoreTimeTarget*>(level.targets.front().get());
  }
  const int shown = goal != nullptr ? goal->currentScore : 0;
  if (goal != nullptr) goal->currentScore = MyExtensions::SaturatingAdd(shown, keptScore_);
  level.SaveLevelProgress();
  if (goal != nullptr) goal->currentScore = shown;
}

void GameManager::KeepRewardGold(int gold) {
  dataInGame_.gold = MyExtensions::SaturatingAdd(dataInGame_.gold, gold);
  goldInFlight_ = MyExtensions::SaturatingAdd(goldInFlight_, gold);
  SaveData();
}

bool GameManager::Purchase(int price, const std::function<void()>& deliver) {
  if (!CanBuy(price)) return false;
  PreferencesBatch batch;
  UpdateGold(-price, false);
  if (deliver) deliver();
  return true;
}

void GameManager::UpdateScoreTime(int value) {
  if (currentLevelData_ == nullptr || currentLevelData_->targets.empty()) return;
  auto* goal = dynamic_cast<ScoreTimeTarget*>(currentLevelData_->targets.front().get());
  if (goal == nullptr) return;
  goal->UpdateTarget(value);
  if (timeText != nullptr) timeText->SetText(std::to_string(goal->timeRemain) + "s");
  currentScore = goal->currentScore;
  UpdateScore(0);
}

void GameManager::UpdateGold(int value, bool useSound) {
  if (value > 0 && useSound) PlaySound("gold_earn");
  dataInGame_.gold = MyExtensions::SaturatingAdd(dataInGame_.gold, value);
  if (goldText != nullptr) goldText->SetText(std::to_string(dataInGame_.gold - goldInFlight_));
  SaveData();
}

bool GameManager::CanBuy(int value) {
  if (dataInGame_.gold >= value) return true;
  if (goldContainer != nullptr) {
    StartRoutine(ScaleAnimation(goldContainer, kCannotPayScale, 1.0f, kCannotPayDuration));
  }
  return false;
}

void GameManager::EarnRewardGold(int total, Vector3 position, int count, bool kept) {
  std::vector<int> parts;
  if (count == 1) {
    parts = {total};
  } else {
    const int third = total / 3;
    parts = {third, third, total - 2 * third};
  }
  AssetManager* assets = AssetManager::Instance();
  bool launched = false;
  for (size_t k = 0; k < parts.size(); ++k) {
    ResourcesMoveEffect* coin =
        goldIconPoint != nullptr && assets != nullptr ? assets->RegisterGoldMove() : nullptr;
    if (coin == nullptr) {
      // No counter to fly to (or no coin to fly with): the gold is simply added (or, when it was
      // kept already, shown).
      if (kept) {
        CoinArrived(static_cast<float>(parts[k]));
      } else {
        GoldMoveEffect(static_cast<float>(parts[k]));
      }
      continue;
    }
    coin->transform().SetPosition(position);
    coin->RemoveUpdateResource(this);
    coin->AddUpdateResource(this, [this](float value) { CoinArrived(value); });
    // The gold is the player's from the moment it is earned: it is kept in the record now,
    // so a game closed while the coins fly loses nothing; the counter shows it on arrival.
    if (!kept) {
      dataInGame_.gold = MyExtensions::SaturatingAdd(dataInGame_.gold, parts[k]);
      goldInFlight_ = MyExtensions::SaturatingAdd(goldInFlight_, parts[k]);
      launched = true;
    }
    const float angle = kCoinAngles[k] + Random::Range(-kCoinAngleSpread, kCoinAngleSpread);
    coin->Move(goldIconPoint->transform().position(), static_cast<float>(parts[k]), angle);
  }
  if (launched) SaveData();
}

void GameManager::CoinArrived(float value) {
  const int part = static_cast<int>(value);
  goldInFlight_ = std::max(0, goldInFlight_ - part);
  if (part > 0) PlaySound("gold_earn");
  if (goldText != nullptr) goldText->SetText(std::to_string(dataInGame_.gold - goldInFlight_));
  if (effEarnGold != nullptr) {
    if (goldIconPoint != nullptr) {
      effEarnGold->transform().SetPosition(goldIconPoint->transform().position());
    }
    effEarnGold->gameObject().SetActive(true);
    effEarnGold->Play();
  }
  if (goldIconPoint != nullptr) {
    StartRoutine(ScaleAnimation(goldIconPoint, kCoinLandScale, 1.0f, kCoinLandDuration));
  }
}

void GameManager::GoldMoveEffect(float value) {
  UpdateGold(static_cast<int>(value), true);
  if (effEarnGold != nullptr) {
    if (goldIconPoint != nullptr) {
      effEarnGold->transform().SetPosition(goldIconPoint->transform().position());
    }
    effEarnGold->gameObject().SetActive(true);
    effEarnGold->Play();
  }
  if (goldIconPoint != nullptr) {
    StartRoutine(ScaleAnimation(goldIconPoint, kCoinLandScale, 1.0f, kCoinLandDuration));
  }
}

// ---- the gift boxes --------------------------------------------------------------------------

void GameManager::LayoutProgressReward() {
  if (blocksLineDestroyReward.empty() || progressEarnReward == nullptr) return;
  RectTransform* bar = progressEarnReward->rectTransform();
  if (bar == nullptr) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
  const float width = bar->rect().width;
  const float last = static_cast<float>(blocksLineDestroyReward.back());
  RefeshProgressReward(false, nullptr);
  for (size_t i = 0; i < blocksLineDestroyReward.size() && i < boxGifts.size(); ++i) {
    BoxGift* box = boxGifts[i];
    if (box == nullptr) continue;
    if (dataInGame_.progressReward >= blocksLineDestroyReward[i]) box->ReceivedBonus();
    if (RectTransform* rect = box->GetRectT()) {
      const float x = width / last * static_cast<float>(blocksLineDestroyReward[i]);
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
  }
}

void GameManager::RefeshProgressReward(bool animation,
                                       std::function<void()> callBackProgressComplete) {
  if (blocksLineDestroyReward.empty()) return;
  const float fill = static_cast<float>(dataInGame_.progressReward) /
                     static_cast<float>(blocksLineDestroyReward.back());
  if (progressEarnReward == nullptr) {
    // Nothing to draw: the steps that follow the bar still run.
    if (animation && callBackProgressComplete) callBackProgressComplete();
    return;
  }
  if (!animation) {
    progressEarnReward->fillAmount = fill;
    return;
  }
  const float step = (fill - progressEarnReward->fillAmount) / kSliderSteps;
  StartRoutine(AnimationProgressSlider(progressEarnReward, fill, step,
                                       std::move(callBackProgressComplete), kSliderWaitBegin));
}

Routine GameManager::AnimationProgressSlider(Image* processImage, float fillAmount,
                                             float smoothSpeed, std::function<void()> action,
                                             float waitTimeBegin) {
  co_await WaitForSeconds{waitTimeBegin};
  const float stepSize = std::fabs(smoothSpeed);
  float t = 0.0f;
  while (t <= kSliderDuration) {
    t += Time::deltaTime();
    if (processImage != nullptr) {
      const float now = processImage->fillAmount;
      const float gap = fillAmount - now;
      processImage->fillAmount =
          std::fabs(gap) <= stepSize ? fillAmount : now + (gap > 0 ? stepSize : -stepSize);
    }
    co_await WaitForEndOfFrame{};
  }
  if (processImage != nullptr) processImage->fillAmount = fillAmount;
  co_await WaitForSeconds{kSliderWaitEnd};
  if (action) action();
}

Routine GameManager::ScaleAnimation(RectTransform* rectTransform, float scale, float scaleOrigin,
                                    float durationScale) {
  return UIAnimation::Pulse(rectTransform, scale, scaleOrigin, durationScale);
}

void GameManager::UpdateProgressReward(int totalLine) {
  dataInGame_.progressReward = MyExtensions::SaturatingAdd(dataInGame_.progressReward, totalLine);
  // Saved by the box that opens, or by the next save of the record.
  RefeshProgressReward(true, [this] { OpenRewardBox(); });
}

void GameManager::OpenRewardBox() {
  const int count = static_cast<int>(blocksLineDestroyReward.size());
  int index = -1;
  for (int i = dataInGame_.rewardIndex + 1; i < count; ++i) {
    if (dataInGame_.progressReward >= blocksLineDestroyReward[static_cast<size_t>(i)]) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  // One box a move: a second threshold passed by the same move opens after the next one.
  dataInGame_.rewardIndex = index;
  BoxGift* box =
      static_cast<size_t>(index) < boxGifts.size() ? boxGifts[static_cast<size_t>(index)] : nullptr;
  if (box != nullptr) box->PlayAnimation(BoxGift::kOpenBoxClip);
  const bool cycleEnds = index == count - 1;
  Timer::Schedule(*this, kBoxRewardDelay, [this, index, box, cycleEnds] {
    const size_t i = static_cast<size_t>(index);
    if (i < GOLD_REWARD_BOX_GIFTS.size()) {
      Transform* point = box != nullptr ? box->GetRewardPoint() : nullptr;
      const Vector3 from = point != nullptr ? point->position() : Vector3();
      EarnRewardGold(GOLD_REWARD_BOX_GIFTS[i], from, 3);
    } else {
      Log::Error("Gift box " + std::to_string(index) + " has no gold set");
    }
    // With the last box paid the lids close for the next round.
    if (cycleEnds) {
      for (BoxGift* gift : boxGifts) {
        if (gift != nullptr) gift->Stop();
      }
    }
  });
  if (cycleEnds) {
    // Lines counted past the last box are dropped.
    dataInGame_.progressReward = 0;
    dataInGame_.rewardIndex = -1;
    if (progressEarnReward != nullptr) progressEarnReward->fillAmount = 0.0f;
  }
  SaveData();
}

void GameManager::ResetProgressReward() {
  dataInGame_.progressReward = 0;
  dataInGame_.rewardIndex = -1;
  if (progressEarnReward != nullptr) progressEarnReward->fillAmount = 0.0f;
  for (BoxGift* box : boxGifts) {
    if (box != nullptr) box->Stop();
  }
  SaveData();
}

void GameManager::PlaceBlockTargetColor() {
  ++movesSettled_;
  if (PlayingManager* playing = Playfield()) linesCleared_ += playing->TotalLineDestroy();
  UpdateBlockTargetColor.Invoke();
}

// ---- text ------------------------------------------------------------------------------------

std::string GameManager::ConvertNumber(int number) {
  return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string GameManager::CreateTextColor(const std::string& infor, Color color) {
  auto channel = [](float value) { return static_cast<unsigned>(Color::ToByte(value)); };
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(color.r), channel(color.g),
                channel(color.b), channel(color.a));
  return "<color=#" + std::string(hex) + ">" + infor + "</color>";
}

}  // namespace quadrille
