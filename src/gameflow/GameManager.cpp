#include "gameflow/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/ConstValue.h"
#include "core/MyExtensions.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Timer.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/IDailyCalendar.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/ScoreTimeTarget.h"
#include "levels/TargetUI.h"
#include "localization/LanguageFile.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockGroup.h"
#include "playfield/BlockTarget.h"
#include "playfield/BoardContainer.h"
#include "playfield/GoalForecast.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

// Gold added at every start in test mode.
constexpr int kTestModeGold = 10000;

// The level-start sequence: the targets popup shows the goals this long, and the clock may run
// this long after they have moved to the header.
constexpr float kTargetsShowTime = 1.3f;
constexpr float kPlayingDelay = 0.5f;
// A win shows its effect and banner this long before the win popup or the calendar.
constexpr float kWinPopupDelay = 1.7f;
// A rescue tray: dealt this long after the purchase, its fit tests this long after that.
constexpr float kNewPiecesDelay = 0.3f;
constexpr float kNewPiecesCheckDelay = 0.202f;
// A second press within this time is a double tap.
constexpr float kDoubleClickTime = 0.2f;
// The gift bar is measured once the first layout pass has settled.
constexpr float kProgressLayoutDelay = 0.04f;
// The bar's smooth fill runs this long, and its action follows this much later.
constexpr float kSliderDuration = 0.6f;
constexpr float kSliderWaitEnd = 0.02f;
// Goal displays grow in over this time when they reach the header.
constexpr float kTargetShowDuration = 0.2f;

// Shows a popup of the game's: the popup manager logs an id it does not have.
void ShowPopup(const char* id, const PopupData& data = {}) {
  if (PopupManager* popups = PopupManager::InstanceIfExists()) popups->Show(id, data);
}

PlayingManager* Playfield() {
  return PlayingManager::InstanceIfExists();
}

PieceManager* Tray() {
  return PieceManager::InstanceIfExists();
}

}  // namespace

GameManager::GameManager()
    : wallet_(*this, record_.Data(), [this] { SaveData(); }),
      giftProgress_(*this, record_.Data(), wallet_, [this] { SaveData(); }) {}

void GameManager::SetDailyCalendar(IDailyCalendar* calendar) {
  calendar_ = calendar;
  record_.calendar = calendar;
}

// ---- creation and the first frame --------------------------------------------------------------

void GameManager::Awake() {
  if (!engine().options().keepLog) Log::SetEnabled(false);
  Application::SetTargetFrameRate(60);
  Input::SetMultiTouchEnabled(false);
  // The level lists load when first asked for (DataGameContainer).
  LoadData();
  // The mute switches live in the record.
  if (SoundManager::Exists()) SoundManager::Instance()->settings = &record_.Data();
  LoadLanguage();
  if (testMode) {
    if (DataGameContainer* lists = DataGameContainer::Instance()) {
      for (const LevelData& level : lists->GetLevelsNormalData())
        level.SaveLevelComplete();
      record_.Data().lastLevel = std::max(0, NormalLevelCount() - 1);
    }
    UpdateGold(kTestModeGold, true);
  } else {
    UpdateGold(0, true);
  }
  HideWinObjects();
  if (TutorialManager::Exists()) {
    TutorialManager::Instance()->FinishTutorial += [this] { TutorialFinished(); };
  }
}

void GameManager::Start() {
  currentSizeBoard_ = 8;
  IAdvertisingService& ads = AdvertisingService::Get();
  ads.Initialize();
  ads.ShowBanner(IAdvertisingService::BannerPosition::Bottom,
                 IAdvertisingService::BannerType::Standard);
  Timer::Schedule(*this, kProgressLayoutDelay, [this] { giftProgress_.LayoutProgressReward(); });
}

void GameManager::FixedUpdate() {
  if (!playing_ || TutorialMode() || currentLevelData_ == nullptr) return;
  if (gameMode_ == GameMode::CHALLENGE || PopupManager::IsPopupOpen()) return;
  // Once the game is decided the clock stops: a win must not run out of time while its
  // effects play, and a game over needs no second one.
  if (isWinGame_ || gameOver_) return;
  for (const std::shared_ptr<Target>& target : currentLevelData_->targets) {
    if (target) target->ManualUpdate();
  }
}

// ---- the saved record ------------------------------------------------------------------------

void GameManager::LoadData() {
  record_.Load();
  LoadRanking();
  SaveData();
}

void GameManager::LoadRanking() {
  // The names are as long as the own row's device part, so every name in the list looks alike.
  leaderboard_.LoadRanking(kDeviceIdLength, Engine::Current().options().seed);
}

std::string GameManager::DeviceID() {
  std::string id = Application::installIdentifier();
  // A platform with a short identifier still gives a name of the full length.
  while (id.size() < kDeviceIdLength)
    id += '0';
  return id.substr(0, kDeviceIdLength);
}

void GameManager::SaveData() {
  // Nothing is written while the first tutorial level is played.
  if (TutorialMode()) return;
  record_.Save();
}

void GameManager::RefeshCalendar() {
  if (calendar_ != nullptr) calendar_->RefeshCalendar(record_.Data());
}

void GameManager::UpdateCalendar() {
  if (calendar_ != nullptr) calendar_->UpdateCalendar(record_.Data());
}

bool GameManager::TutorialMode() const {
  return record_.Data().tutorial && gameMode_ == GameMode::LEVEL;
}

void GameManager::SetBoosterButtonsInteractable(bool interactable) {
  if (BoosterManager* boosters = BoosterManager::InstanceIfExists()) {
    boosters->VisibleButtons(interactable);
  }
}

LevelData* GameManager::GetPlayingLevel() {
  return gameMode_ == GameMode::CHALLENGE ? &levelChallenge_ : currentLevelData_;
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
  countOutOfMove_ = 0;
  isWinGameAnimation_ = false;
  gameOver_ = false;
  gameOverShown_ = false;
  leftGame_ = false;
  ++gameSerial_;
  HideWinObjects();
  if (PieceManager* tray = Tray()) tray->Reset();
  isWinGame_ = false;
  if (blockGroup != nullptr) blockGroup->Reset();
  if (AssetManager* assets = AssetManager::Instance()) assets->ResetTargetObj();
  VisibleButton(true);
  currentScore_ = 0;
  keptScore_ = 0;
  bestScore_ = record_.Data().bestScoreChallenge;
  header_.VisibleLevelObjects(false);

  switch (gameMode_) {
    case GameMode::LEVEL: {
      giftProgress_.ResetWhenPastTheEnd();
      header_.VisibleLevelObjects(true);
      if (!LoadLevel(GameMode::LEVEL, level)) return;
      header_.SetLevelName(GetLevelName(currentLevelData_->id + 1));
      TutorialManager* tutorial =
          record_.Data().tutorial ? TutorialManager::InstanceIfExists() : nullptr;
      // The tutorial's steps are laid out on a board of their own type; the level's board
      // follows once they are done.
      const bool tutorialBoard = tutorial != nullptr && tutorial->StepCount() > 0;
      if (!PrepareBoardAndHeader(tutorialBoard ? tutorial->boardType
                                               : currentLevelData_->boardType)) {
        return;
      }
      if (!record_.Data().tutorial) {
        ShowTarget();
        return;
      }
      if (tutorial != nullptr) {
        tutorial->Setup();
        tutorial->ActiveTutorialClassic();
        // No booster is sold while the tutorial leads the player; its buttons show it. (A
        // tutorial without steps has finished already, and the level is played as usual.)
        if (TutorialMode()) SetBoosterButtonsInteractable(false);
      } else {
        Log::Error("The tutorial is pending but there is no tutorial; the level starts");
        ShowTarget();
      }
      playing_ = true;
      return;
    }
    case GameMode::DAILY:
      if (!LoadLevel(GameMode::DAILY, level)) return;
      if (!PrepareBoardAndHeader(currentLevelData_->boardType)) return;
      ShowTarget();
      return;
    case GameMode::CHALLENGE:
      levelChallenge_.SetUp();
      if (!UseBoard(boardType_)) return;
      StartGame.Invoke();
      currentScore_ = record_.Data().currentScoreChallenge;
      UpdateScore(0);
      ShowHeader({kHeaderGold, kHeaderSettings, kHeaderChallenge, kHeaderGift, kHeaderTitle});
      header_.VisibleGiftBar(false);  // only the numbered levels fill it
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

bool GameManager::PrepareBoardAndHeader(BoardType board) {
  boardType_ = board;
  if (!UseBoard(boardType_)) return false;
  const bool scoreTime = currentLevelData_->targetType == TargetType::SCORE_TIME;
  header_.ShowGoals(scoreTime);
  if (scoreTime) {
    currentScore_ = 0;
    header_.SetScore(0);
    ShowHeader({kHeaderGold, kHeaderSettings, kHeaderScoreTime, kHeaderGift, kHeaderTitle});
    UpdateScoreTime(0);
  } else {
    ShowHeader({kHeaderGold, kHeaderSettings, kHeaderTargets, kHeaderGift, kHeaderTitle});
  }
  // The gift bar fills with the lines of the numbered levels only; elsewhere it is not drawn.
  header_.VisibleGiftBar(gameMode_ == GameMode::LEVEL);
  StartGame.Invoke();
  return true;
}

void GameManager::PlayGameLastLevel() {
  // lastLevel counts first wins, so it is a place in the list rather than a level's number: a
  // level file left out leaves a gap in the numbers, and the next level is the one after it.
  const int position = OutRangeLevel() ? NormalLevelCount() - 1 : record_.Data().lastLevel;
  DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  const LevelData* next = lists != nullptr ? lists->GetLevelAt(GameMode::LEVEL, position) : nullptr;
  SetupGame(next != nullptr ? next->id : position);
}

void GameManager::ShowTarget() {
  ShowPopup(PopupIds::TARGETS);
  CreateTargetGame();
  if (currentBoard_ != nullptr) currentBoard_->SetUpLevel();
  // A game left (or set up anew) before its start sequence has run leaves the rest of it undone:
  // its clock would otherwise start on the menu and end in a game over there, and its closing of
  // the targets popup would close whatever popup is open by then.
  const int game = gameSerial_;
  const auto stillThisGame = [this, game] { return game == gameSerial_ && !leftGame_; };
  Timer::Schedule(*this, kTargetsShowTime, [this, stillThisGame] {
    if (!stillThisGame()) return;
    Timer::Schedule(*this, kPlayingDelay, [this, stillThisGame] {
      if (stillThisGame()) playing_ = true;
    });
    SetTargetParent(header_.targetContainer, true);
    // Closed whatever its back-key flag says.
    if (PopupManager* popups = PopupManager::InstanceIfExists()) popups->Hide(true);
    if (gameMode_ != GameMode::CHALLENGE) {
      WinGame();  // goals met from the start win at once
    } else {
      isWinGame_ = false;
    }
  });
}

void GameManager::TutorialFinished() {
  SetBoosterButtonsInteractable(true);
  // Steps shown on another board than the level's: the level is set up anew on its own board
  // (the flag is clear now, so its goals are shown), and its set-up deals its own first tray.
  if (currentLevelData_ != nullptr && gameMode_ == GameMode::LEVEL &&
      boardType_ != currentLevelData_->boardType) {
    if (TutorialManager* tutorial = TutorialManager::InstanceIfExists()) {
      Timer::StopSchedule(*tutorial);
    }
    SetupGame(currentLevelData_->id);
    return;
  }
  ShowTarget();
}

void GameManager::CreateTargetGame() {
  targetUIs_.clear();
  if (currentLevelData_ == nullptr) return;
  if (currentLevelData_->targetType == TargetType::SCORE_TIME) {
    const std::array<Text*, 3> texts = {header_.timeText, header_.scoreText,
                                        header_.scoreTimeRequestText};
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
    // A count that lands may have won the level.
    display->resultCheck = [this] { ResultGame(false); };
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
  ReturnHome.Invoke();
}

void GameManager::ReplayGame() {
  if (gameMode_ == GameMode::CHALLENGE) {
    levelChallenge_.ClearDataReplay();
  } else if (currentLevelData_ != nullptr) {
    currentLevelData_->ClearDataReplay();
  }
  record_.Data().currentScoreChallenge = 0;
  SaveData();
}

bool GameManager::OutRangeLevel() const {
  return record_.Data().lastLevel > NormalLevelCount() - 1;
}

std::string GameManager::GetLevelName(int level) const {
  return CurrentLanguageData().LevelName(level);
}

// ---- languages -------------------------------------------------------------------------------

void GameManager::LoadLanguage() {
  languageDataList = LanguageFile::Load();
  // Menu entries follow the languages: one that picks a language the file lacks goes, and
  // without entries from the scene every language is listed under its own name.
  const int count = static_cast<int>(languageDataList.size());
  std::erase_if(languages, [count](const LanguageObj& entry) {
    return entry.languageIndex < 0 || entry.languageIndex >= count;
  });
  if (languages.empty()) {
    for (int i = 0; i < count; ++i)
      languages.push_back({languageDataList[static_cast<size_t>(i)].name, "", i, nullptr});
  }
  int& current = record_.Data().currentLanguage;
  if (current >= 0 && current < static_cast<int>(languageDataList.size())) return;
  Log::Warning("[Language] The saved language " + std::to_string(current) + " is not among the " +
               std::to_string(languageDataList.size()) + " languages; the first is used");
  current = 0;
  SaveData();
}

const LanguageInfor* GameManager::GetCurrentLanguage() const {
  const int current = record_.Data().currentLanguage;
  if (current < 0 || current >= static_cast<int>(languageDataList.size())) return nullptr;
  return &languageDataList[static_cast<size_t>(current)];
}

const LanguageData& GameManager::CurrentLanguageData() const {
  const LanguageInfor* current = GetCurrentLanguage();
  return current != nullptr ? current->languageData : ILanguageHost::English();
}

void GameManager::UpdateLanguage(int languageIndex) {
  if (languageIndex < 0 || languageIndex >= static_cast<int>(languageDataList.size())) {
    Log::Warning("[Language] There is no language " + std::to_string(languageIndex));
    return;
  }
  int& current = record_.Data().currentLanguage;
  if (current >= 0 && current < static_cast<int>(languages.size())) {
    if (ILanguageMenuRow* row = languages[static_cast<size_t>(current)].languageItem) {
      row->VisibleHightLight(false);
    }
  }
  current = languageIndex;
  SaveData();
  ChangeLanguage.Invoke();
}

int GameManager::GetTotalPage() const {
  const DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  return lists != nullptr ? lists->GetTotalPage() : 0;
}

std::vector<LevelData*> GameManager::GetListLevelPage(int position) const {
  DataGameContainer* lists = DataGameContainer::InstanceIfExists();
  return lists != nullptr ? lists->GetListLevelPage(position) : std::vector<LevelData*>();
}

bool GameManager::PrevDoubleClick() {
  if (playClick_) return true;
  playClick_ = true;
  Timer::Schedule(*this, kDoubleClickTime, [this] { playClick_ = false; });
  return false;
}

void GameManager::VisibleBoardPlaying(bool visible) {
  for (BoardContainer* board : boardPlaying) {
    if (board != nullptr) board->gameObject().SetActive(visible);
  }
}

void GameManager::HideWinObjects() {
  if (effWin != nullptr) effWin->gameObject().SetActive(false);
  if (levelCompleteAnimation != nullptr) levelCompleteAnimation->SetActive(false);
}

// ---- the block catalogue and the goal displays -------------------------------------------------

Block* GameManager::FindBlock(int id) const {
  return blockGroup != nullptr ? blockGroup->FindBlock(id) : nullptr;
}

Block* GameManager::GetBlockNormal() const {
  return blockGroup != nullptr ? blockGroup->GetBlockNormal() : nullptr;
}

TargetType GameManager::PlayedTargetType() const {
  if (gameMode_ == GameMode::CHALLENGE || currentLevelData_ == nullptr) return TargetType::COLLECT;
  return currentLevelData_->targetType;
}

std::shared_ptr<Target> GameManager::FindGoal(int id) const {
  if (gameMode_ == GameMode::CHALLENGE || currentLevelData_ == nullptr) return nullptr;
  for (const std::shared_ptr<Target>& target : currentLevelData_->targets) {
    if (target && target->GetTargetID() == id) return target;
  }
  return nullptr;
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
  isWinGameAnimation_ = true;
  if (effWin != nullptr) {
    effWin->gameObject().SetActive(true);
    effWin->Play();
  }
  if (levelCompleteAnimation != nullptr) {
    levelCompleteAnimation->transform().SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
    levelCompleteAnimation->SetActive(true);
  }
  if (PlayingManager* playing = Playfield()) playing->CanClickPiece = false;
  switch (gameMode_) {
    case GameMode::DAILY:
      if (currentLevelData_ != nullptr) currentLevelData_->SaveLevelComplete();
      if (calendar_ != nullptr) calendar_->DayWon();
      Timer::Schedule(*this, kWinPopupDelay, [this] {
        if (calendar_ != nullptr) calendar_->ShowDayWon();
        if (ScreenManager::Exists()) ScreenManager::Instance()->Show(ScreenIds::CALENDAR);
      });
      break;
    case GameMode::LEVEL:
      if (currentLevelData_ != nullptr && !currentLevelData_->IsLevelCompleted()) {
        ++record_.Data().lastLevel;
        currentLevelData_->SaveLevelComplete();
      }
      Timer::Schedule(*this, kWinPopupDelay, [] { ShowPopup(PopupIds::WIN); });
      SaveData();
      break;
    case GameMode::CHALLENGE:
      break;  // the challenge is never won
  }
}

void GameManager::UpdateNextLevel() {
  ++record_.Data().lastLevel;
}

void GameManager::ResultGame(bool checkOutOfMove) {
  // A decided game has no more results: neither a late win nor further offers.
  if (gameOver_) return;
  if (gameMode_ == GameMode::CHALLENGE) {
    isWinGame_ = false;
  } else {
    WinGame();
    if (isWinGame_) return;  // met goals win even when no piece fits
  }
  if (!checkOutOfMove) return;
  if (countOutOfMove_ > ConstValue::LIMIT_SHOW_OUT_OF_MOVE - 1) {
    GameOver();
    return;
  }
  ++countOutOfMove_;
  OutOfMove();
}

void GameManager::OutOfMove() {
  // An open popup keeps the game paused; the offer still counts.
  if (PopupManager::IsPopupOpen()) return;
  PlaySound("outofmove");
  ShowPopup(PopupIds::OUT_OF_MOVE);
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
  ShowPopup(PopupIds::GAME_OVER, PopupData{text});
}

void GameManager::CreateNewPieces() {
  PieceManager* tray = Tray();
  if (tray == nullptr) return;
  // The new tray is drawn now and kept with whatever paid for it; it is shown a moment later.
  const PieceManager::RescueBatch batch = tray->DrawRescueBatch();
  tray->PromiseTray(batch);
  if (PlayingManager* playing = Playfield()) playing->CanClickPiece = false;
  if (LevelData* level = GetPlayingLevel(); level != nullptr) {
    for (size_t i = 0; i < level->pieces.size() && i < batch.size(); ++i)
      level->pieces[i] = batch[i];
    if (!TutorialMode()) SaveLevelAsKept(*level);
  }
  // The bought tray is this game's: a game left, replaced or decided before it shows never gets
  // it.
  const int game = gameSerial_;
  Timer::Schedule(*this, kNewPiecesDelay, [this, batch, game] {
    PieceManager* shown = Tray();
    if (!StillPlays(game) || shown == nullptr) return;
    StartRoutine(shown->VisiblePiecesInGame(false, false));
    shown->StartCheckPieceCanPlaceBoard(kNewPiecesCheckDelay);
    Timer::Schedule(*this, PieceManager::kRescueDelay, [this, batch, game] {
      PieceManager* dealt = Tray();
      if (!StillPlays(game) || dealt == nullptr) return;
      dealt->DealRescueBatch(batch);
      if (PlayingManager* playing = Playfield()) playing->CanClickPiece = true;
    });
  });
}

bool GameManager::StillPlays(int serial) const {
  return serial == gameSerial_ && !leftGame_ && !gameOver_ && !isWinGame_;
}

void GameManager::OnEventEarnFreeGold() {
  AdvertisingService::Get().ShowRewardedVideo([this](bool completed) {
    if (!completed) return;
    const Transform* from = wallet_.freeGoldPoint;
    EarnRewardGold(GOLD_FREE_WATCH_VIDEO, from != nullptr ? from->position() : Vector3(), 3);
  });
}

// ---- score -----------------------------------------------------------------------------------

void GameManager::UpdateScore(int score) {
  currentScore_ = MyExtensions::SaturatingAdd(currentScore_, score);
  DataInGame& record = record_.Data();
  if (gameMode_ == GameMode::CHALLENGE) {
    bestScore_ = std::max(bestScore_, currentScore_);
    header_.SetChallengeScores(currentScore_, bestScore_);
    // The record is ahead of the counters by the points of destructions still running.
    record.currentScoreChallenge = MyExtensions::SaturatingAdd(currentScore_, keptScore_);
    record.bestScoreChallenge = std::max(bestScore_, record.currentScoreChallenge);
    SaveData();
    return;
  }
  if (currentLevelData_ == nullptr || currentLevelData_->targetType != TargetType::SCORE_TIME) {
    return;  // a collect level keeps its score to itself
  }
  header_.SetScore(currentScore_);
  if (!currentLevelData_->targets.empty()) {
    if (auto* goal = dynamic_cast<ScoreTimeTarget*>(currentLevelData_->targets.front().get())) {
      goal->currentScore = MyExtensions::SaturatingAdd(goal->currentScore, score);
    }
  }
  WinGame();
}

void GameManager::KeepScore(int score) {
  keptScore_ = MyExtensions::SaturatingAdd(keptScore_, score);
  if (gameMode_ != GameMode::CHALLENGE) return;
  DataInGame& record = record_.Data();
  record.currentScoreChallenge = MyExtensions::SaturatingAdd(currentScore_, keptScore_);
  record.bestScoreChallenge = std::max(bestScore_, record.currentScoreChallenge);
  SaveData();
}

void GameManager::PayKeptScore(int score) {
  keptScore_ = std::max(0, keptScore_ - score);
  UpdateScore(score);
}

void GameManager::SaveLevelAsKept(LevelData& level) {
  ScoreTimeTarget* goal = nullptr;
  if (gameMode_ != GameMode::CHALLENGE && level.targetType == TargetType::SCORE_TIME &&
      !level.targets.empty()) {
    goal = dynamic_cast<ScoreTimeTarget*>(level.targets.front().get());
  }
  const int shown = goal != nullptr ? goal->currentScore : 0;
  if (goal != nullptr) goal->currentScore = MyExtensions::SaturatingAdd(shown, keptScore_);
  // The collect goals as the hits still to land will leave them, like the board beside them.
  GoalForecast forecast;
  if (PlayingManager* playing = Playfield();
      playing != nullptr && gameMode_ != GameMode::CHALLENGE && &level == currentLevelData_) {
    for (const BlockBoard* cell : playing->PendingDestroy()) {
      if (cell != nullptr && cell->blockTargetAction != nullptr) {
        cell->blockTargetAction->ForecastDestroy(forecast);
      }
    }
  }
  const auto apply = [&forecast](int sign) {
    for (const GoalForecast::Change& change : forecast.changes) {
      if (auto* collect = dynamic_cast<CollectTarget*>(change.goal)) {
        collect->numComplete -= sign * change.collected;
        collect->numCollectOnPiece += sign * change.onPiece;
      }
    }
  };
  apply(1);
  level.SaveLevelProgress();
  apply(-1);
  if (goal != nullptr) goal->currentScore = shown;
}

void GameManager::UpdateScoreTime(int value) {
  if (currentLevelData_ == nullptr || currentLevelData_->targets.empty()) return;
  auto* goal = dynamic_cast<ScoreTimeTarget*>(currentLevelData_->targets.front().get());
  if (goal == nullptr) return;
  goal->UpdateTarget(value);
  header_.SetTimeRemain(goal->timeRemain);
  currentScore_ = goal->currentScore;
  UpdateScore(0);
}

// ---- routines --------------------------------------------------------------------------------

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
