// The central object of the game: it starts the game, owns the current mode, level and board,
// the score, sets a game up for each mode, runs the level-start sequence and the end of a game,
// drives the timed goals once per fixed step and tells the play field and the screens through
// four events. The saved record, the gold, the gift boxes and the header are parts of their own
// that it holds; its operations of the same names forward to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BoardType.h"
#include "core/GameEvent.h"
#include "core/GameMode.h"
#include "core/SingletonComponent.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GiftProgress.h"
#include "gameflow/HeaderView.h"
#include "gameflow/Leaderboard.h"
#include "gameflow/PlayerRecord.h"
#include "gameflow/Wallet.h"
#include "levels/LevelData.h"
#include "localization/ILanguageHost.h"
#include "localization/LanguageInfor.h"
#include "localization/LanguageObj.h"
#include "playfield/BlockTargetHost.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "tutorial/TutorialHost.h"

namespace quadrille {

struct Block;
class BlockGroup;
class BoardContainer;
class EffectObj;
class GameObject;
class IDailyCalendar;
class Image;
class RectTransform;
class TargetUI;
class Transform;

class GameManager : public SingletonComponent<GameManager>,
                    public IPlayFieldHost,
                    public IPlacementObserver,
                    public IBlockTargetHost,
                    public ITutorialHost,
                    public ILanguageHost {
 public:
  // The header's elements, by their index (see HeaderView).
  static constexpr int kHeaderGold = HeaderView::kHeaderGold;
  static constexpr int kHeaderSettings = HeaderView::kHeaderSettings;
  static constexpr int kHeaderTargets = HeaderView::kHeaderTargets;
  static constexpr int kHeaderChallenge = HeaderView::kHeaderChallenge;
  static constexpr int kHeaderScoreTime = HeaderView::kHeaderScoreTime;
  static constexpr int kHeaderBack = HeaderView::kHeaderBack;
  static constexpr int kHeaderGift = HeaderView::kHeaderGift;
  static constexpr int kHeaderTitle = HeaderView::kHeaderTitle;
  static constexpr int kHeaderCount = HeaderView::kHeaderCount;

  GameManager();

  // Tuning values; the scene may change them.
  bool testMode = false;                    // every level unlocked and 10000 gold at every start
  int SCORE_ONE_BLOCK = 1;                  // score per block of a placed piece
  int SCORE_DESTROY_ONE_BLOCK = 1;          // kept for the scene; a destroyed block always scores 1
  int GOLD_FREE_WATCH_VIDEO = 25;           // a rewarded video watched for free gold
  int GOLD_LEVEL_COMPLETE_EARN_REWARD = 5;  // claiming a won level
  int GOLD_BONUS_DESTROY_LINE = 2;          // gold per line when one move destroys two or more
  int GOLD_BUY_OUT_OF_MOVES = 100;          // price of a new tray after running out of moves
  std::vector<int> DAY_COMPLETED_EARN_REWARD_CALENDAR;  // calendar trophy thresholds
  std::vector<int> GOLD_REWARD_DAILY;                   // calendar gold rewards

  // Scene links, set while the scene is built; any may be missing, and what needs it is then
  // skipped. The header, the gold counter and the gift bar have their links in their own parts.
  BlockGroup* blockGroup = nullptr;
  std::vector<BoardContainer*> boardPlaying;  // indexed by BoardType
  Transform* targetPopupContainer = nullptr;  // the goals' place in the targets popup
  EffectObj* effWin = nullptr;
  GameObject* levelCompleteAnimation = nullptr;  // the level-complete banner

  // The languages read from the language file, in its order, and the language menu's entries
  // (entry i picks language i), which the scene sets.
  std::vector<LanguageInfor> languageDataList;
  std::vector<LanguageObj> languages;

  GameEvent StartGame;
  GameEvent ReturnHome;
  GameEvent ChangeLanguage;
  GameEvent UpdateBlockTargetColor;

  // ---- the parts
  PlayerRecord& GetPlayerRecord() { return record_; }
  Wallet& GetWallet() { return wallet_; }
  GiftProgress& GetGiftProgress() { return giftProgress_; }
  HeaderView& GetHeaderView() { return header_; }
  // The calendar that keeps the record's calendar window and hears of daily wins; the scene
  // links it before the game manager wakes.
  void SetDailyCalendar(IDailyCalendar* calendar);

  DataInGame& GetDataInGame() { return record_.Data(); }
  BlockGroup* GetBlockGroup() const { return blockGroup; }
  LevelData& GetLevelChallenge() { return levelChallenge_; }
  LevelData& GetCurrentLevelChallenge() { return levelChallenge_; }
  LevelData* GetCurrentLevelData() const { return currentLevelData_; }
  // The level being played: the challenge record in the challenge, else the current level.
  LevelData* GetPlayingLevel();
  // The level the numbered and daily modes play. SetupGame sets it; the play field's tests set
  // a level record of their own.
  void SetCurrentLevelData(LevelData* level) { currentLevelData_ = level; }
  BoardContainer* GetCurrentBoard() const { return currentBoard_; }
  const std::vector<BoardContainer*>& GetBoardPlaying() const { return boardPlaying; }
  // The mode and board type of the next set-up; callers set them before SetupGame.
  GameMode GetGameMode() const { return gameMode_; }
  BoardType GetBoardType() const { return boardType_; }
  void SetGameMode(GameMode mode) { gameMode_ = mode; }
  void SetBoardType(BoardType type) { boardType_ = type; }
  // Side of the board in play; the play field sets it as it lays a board out.
  int GetCurrentSizeBoard() const { return currentSizeBoard_; }
  void SetCurrentSizeBoard(int size) { currentSizeBoard_ = size; }
  int GetCurrentScore() const { return currentScore_; }
  int GetBestScore() const { return bestScore_; }
  // Out-of-moves events in this game.
  int GetCountOutOfMove() const { return countOutOfMove_; }
  // Whether the colour block last checked matched its goal; the colour blocks set it.
  bool IsColorTargetAction() const { return isColorTargetAction_; }
  void SetColorTargetAction(bool correct) { isColorTargetAction_ = correct; }
  bool IsLevelTest() const { return isLevelTest_; }
  void SetLevelTest(bool levelTest) { isLevelTest_ = levelTest; }
  // A win (until its reward is claimed) or a hammer strike is playing: the back key waits.
  bool IsWinGameAnimation() const { return isWinGameAnimation_; }
  void SetWinGameAnimation(bool playing) { isWinGameAnimation_ = playing; }
  // The text of the score-and-time request as the header shows it.
  std::string GetScoreTimeRequest() const { return header_.GetScoreTimeRequest(); }
  // True while the first tutorial level is played.
  bool TutorialMode() const;
  // The booster buttons respond or not (they show which), as while the tutorial runs.
  void SetBoosterButtonsInteractable(bool interactable);
  // The timed goals may run.
  bool Playing() const { return playing_; }
  // The level's goals are all met.
  bool IsWinGame() const { return isWinGame_; }
  // The game has ended by game over (the fade may still run).
  bool IsGameOver() const { return gameOver_; }
  // ... and the game-over popup has been shown.
  bool IsGameOverShown() const { return gameOverShown_; }
  // Play has been left (GoHome) since the game was set up: its screen is gone.
  bool HasLeftGame() const { return leftGame_; }
  const std::vector<TargetUI*>& GetTargetUIs() const { return targetUIs_; }

  // ---- starting and leaving games
  // Starts a game in the current mode; level indexes the numbered levels (LEVEL) or the daily
  // ones (DAILY) and is ignored in the challenge. An index the list lacks is logged and nothing
  // is set up.
  void SetupGame(int level);
  // The next level to play, or the last one when every level has been won.
  void PlayGameLastLevel();
  void PlayGameSelectLevel(int level) { SetupGame(level); }
  void PlayGameChallenge() { SetupGame(0); }
  // The level-start sequence: the targets popup with the goals, the board laid out, and 1.3 s
  // later the goals move to the header, the popup closes and the win is checked; 0.5 s after
  // that the clock may run.
  void ShowTarget();
  // Ends play and tells everyone.
  void GoHome();
  // Forgets the saved progress of the level in play and the challenge score.
  void ReplayGame();
  // Every numbered level has been won.
  bool OutRangeLevel() const;
  // "Level 12" for level 12 (callers pass the 1-based number).
  std::string GetLevelName(int level) const;
  // Pages of the level list, and the levels of one page, in order (see DataGameContainer).
  int GetTotalPage() const;
  std::vector<LevelData*> GetListLevelPage(int position) const;
  // The double-tap guard: true when armed; otherwise arms itself for 0.2 s and says false.
  bool PrevDoubleClick();
  // Hides every header element, then shows those listed.
  void ShowHeader(const std::vector<int>& objs) { header_.ShowHeader(objs); }
  void VisibleBoardPlaying(bool visible);
  // Makes the in-game buttons interactable or not.
  void VisibleButton(bool visible) { header_.VisibleButton(visible); }
  // Moves the goal displays under parent: growing in from nothing for a game's start, or at full
  // size with their counts at set-up for the game-over popup.
  void SetTargetParent(Transform* parent, bool startGame);
  // Builds the goal displays of the current level (collect goals), or hands a score goal its
  // texts.
  void CreateTargetGame();

  // ---- the block catalogue and the goal displays
  // None for a negative id, else the first catalogue block with that id, or none.
  Block* FindBlock(int id) const;
  // A normal block kind drawn at random, anew on every call.
  Block* GetBlockNormal() const;
  TargetUI* FindTargetUI(int id) const;

  // ---- the end of a game
  // Tests the goals and runs the win sequence once they are all met.
  void WinGame();
  void WinGameProgress();
  // The check at the end of a move: a win first; then, when asked, the out-of-moves offer (twice
  // a game) or the game over.
  void ResultGame(bool checkOutOfMove);
  // Offers a new tray (the "outofmove" popup), unless a popup is open.
  void OutOfMove();
  // The board fades, the tray goes, and the game-over popup follows the fade.
  void GameOver();
  // The board's game-over fade has ended: the game-over popup, with the score-time request
  // (empty in other games).
  void ShowGameOverPopup(const std::string& text);
  // A new tray of pieces that fit, after a purchase, a video or the booster: drawn and kept with
  // the level now, shown 0.5 s later (the old tray goes at 0.3 s). No piece can be placed in
  // between: a move then would meet a tray drawn for another board.
  void CreateNewPieces();
  // The game set up as that serial number is still played and undecided.
  bool StillPlays(int serial) const;
  // One level more; the win does this itself, so no game flow calls it.
  void UpdateNextLevel();
  // The free-gold video: its gold flies in when it was watched to the end.
  void OnEventEarnFreeGold();

  // ---- score
  // Adds to the score of the game in progress; in the challenge also keeps the best score,
  // shows both and saves; in a score-and-time level counts toward its goal and checks the win.
  void UpdateScore(int score);
  // At the moment of placing: points a destruction will pay once its cells are gone, kept in the
  // record now (the challenge's score and best score) so the move is saved whole.
  void KeepScore(int score);
  // The destruction has ended: its kept points are added to the score and shown.
  void PayKeptScore(int score);
  // Saves the level's progress as it will be once the destructions still running have paid
  // their points: a score-and-time goal is stored with them, while the goal in play gets them
  // (and may be won) only when they are paid.
  void SaveLevelAsKept(LevelData& level);
  // value seconds off the score-and-time goal, its texts refreshed.
  void UpdateScoreTime(int value);

  // ---- gold and the gift boxes (see Wallet and GiftProgress)
  void UpdateGold(int value, bool useSound) { wallet_.UpdateGold(value, useSound); }
  bool CanBuy(int value) { return wallet_.CanBuy(value); }
  void EarnRewardGold(int total, Vector3 position, int count, bool kept = false) {
    wallet_.EarnRewardGold(total, position, count, kept);
  }
  void KeepRewardGold(int gold) { wallet_.KeepRewardGold(gold); }
  bool Purchase(int price, const std::function<void()>& deliver) {
    return wallet_.Purchase(price, deliver);
  }
  void CoinArrived(float value) { wallet_.CoinArrived(value); }
  void GoldMoveEffect(float value) { wallet_.GoldMoveEffect(value); }
  void UpdateProgressReward(int totalLine) { giftProgress_.UpdateProgressReward(totalLine); }
  void RefeshProgressReward(bool animation, std::function<void()> callBackProgressComplete) {
    giftProgress_.RefeshProgressReward(animation, std::move(callBackProgressComplete));
  }
  // Routines to start on a component. The bar's fill moves toward fillAmount by at most
  // smoothSpeed a frame for 0.6 s, then is set and the action follows.
  static Routine AnimationProgressSlider(Image* processImage, float fillAmount, float smoothSpeed,
                                         std::function<void()> action, float waitTimeBegin);
  // The rectangle grows to scale and back to scaleOrigin, durationScale seconds each way.
  static Routine ScaleAnimation(RectTransform* rectTransform, float scale, float scaleOrigin,
                                float durationScale);

  // Raises UpdateBlockTargetColor: after every line destruction. Every placement ends in one
  // (an empty one when it completes no line), right before the move is saved, so this is also
  // where a run counts its settled moves and the lines they cleared.
  void PlaceBlockTargetColor();
  int GetMovesSettled() const { return movesSettled_; }
  int GetLinesCleared() const { return linesCleared_; }

  // ---- text
  // Two digits at least: "07", "12".
  static std::string ConvertNumber(int number);
  // infor in our rich-text colour tag: "<color=#RRGGBBAA>infor</color>".
  static std::string CreateTextColor(const std::string& infor, Color color);

  // ---- what the play field and the tutorial ask and report, answered by the operations above
  GameMode PlayedMode() const override { return gameMode_; }
  BoardType PlayedBoardType() const override { return boardType_; }
  LevelData* PlayedLevel() override { return GetPlayingLevel(); }
  LevelData* ChosenLevel() const override { return GetCurrentLevelData(); }
  BoardContainer* PlayedBoard() const override { return GetCurrentBoard(); }
  bool PlayingTutorial() const override { return TutorialMode(); }
  bool TutorialPending() const override { return record_.Data().tutorial; }
  int BoardSide() const override { return currentSizeBoard_; }
  void SetBoardSide(int side) override { currentSizeBoard_ = side; }
  int ScorePerBlock() const override { return SCORE_ONE_BLOCK; }
  int GoldPerBonusLine() const override { return GOLD_BONUS_DESTROY_LINE; }
  BlockGroup* BlockCatalogue() const override { return GetBlockGroup(); }
  Block* CatalogueBlock(int id) const override { return FindBlock(id); }
  Block* RandomNormalBlock() const override { return GetBlockNormal(); }
  GameEvent& GameStarted() override { return StartGame; }
  GameEvent& GameLeft() override { return ReturnHome; }
  void SetGameButtonsInteractable(bool interactable) override { VisibleButton(interactable); }
  void PiecePlaced(int score) override { UpdateScore(score); }
  void KeepLineScore(int score) override { KeepScore(score); }
  void KeepLineGold(int gold) override { KeepRewardGold(gold); }
  void PayLineScore(int score) override { PayKeptScore(score); }
  void SendLineGold(int gold, Vector3 from, int coins) override {
    EarnRewardGold(gold, from, coins, true);
  }
  void LinesCleared(int lines) override { UpdateProgressReward(lines); }
  void PlacementSettled() override { PlaceBlockTargetColor(); }
  // A lost game keeps nothing more: its game-over popup clears what was kept, and a line still
  // clearing after that (a magnet's link) must not bring the lost board back.
  void SaveLevel(LevelData& level) override {
    if (!gameOver_) SaveLevelAsKept(level);
  }
  void ColorTargetShown(bool correct) override { SetColorTargetAction(correct); }
  void TrayStuck() override { ResultGame(true); }
  void BoardFadedOut() override { ShowGameOverPopup(GetScoreTimeRequest()); }
  TargetType PlayedTargetType() const override;
  std::shared_ptr<Target> FindGoal(int id) const override;
  TargetUI* FindGoalElement(int id) const override { return FindTargetUI(id); }
  bool ColorTargetState() const override { return IsColorTargetAction(); }
  GameEvent& ColorSwitch() override { return UpdateBlockTargetColor; }
  void TutorialCompleted() override {
    GetDataInGame().tutorial = false;
    SaveData();
  }

  // ---- the ranking (see Leaderboard)
  // The made-up players; LoadData makes them anew at every start.
  void LoadRanking();
  std::string GetRandomRankingName() { return leaderboard_.GetRandomRankingName(kDeviceIdLength); }
  std::vector<UserInfor>& GetUserInfors() { return leaderboard_.userInfors; }
  Leaderboard& GetLeaderboard() { return leaderboard_; }
  // The first five characters of the install identifier: the player's own name in the ranking.
  static std::string DeviceID();
  static constexpr size_t kDeviceIdLength = 5;

  // ---- languages
  // Reads the language file (English alone without one) and brings a saved language that the
  // list lacks back to the first, saving the correction.
  void LoadLanguage();
  // The language in use, or null before any is loaded.
  const LanguageInfor* GetCurrentLanguage() const;
  // Switches to the language at languageIndex, saves the choice and raises ChangeLanguage. An
  // index the list lacks is logged and changes nothing.
  void UpdateLanguage(int languageIndex);
  std::vector<LanguageObj>& GetLanguageObjs() { return languages; }
  const LanguageData& CurrentLanguageData() const override;
  GameEvent& LanguageChanged() override { return ChangeLanguage; }

  // ---- the saved record (see PlayerRecord)
  // Reads the record (or starts a new player's), then saves it with today's login.
  void LoadData();
  void LoadDataDefault() { record_.LoadDefault(); }
  // Writes the record, except while the first tutorial level is played.
  void SaveData();
  // The calendar's month window: this month is its newest, the month two before its oldest.
  void RefeshCalendar();
  // At a start with a stored record: moves the calendar window on when a month has passed.
  void UpdateCalendar();

 protected:
  // The creation steps, before anything else of the scene wakes.
  void Awake() override;
  // The first frame: the ads and their banner, then the gift bar's layout.
  void Start() override;
  // The timed goals count down while a level is played and no popup is open.
  void FixedUpdate() override;

 private:
  // Sets currentLevelData to the list's level, fresh when it was won before, and reads it.
  bool LoadLevel(GameMode list, int level);
  // The board of that type and the header of the level's kind of goal; then StartGame.
  bool PrepareBoardAndHeader(BoardType board);
  // The tutorial's last step is done: the level's own start follows.
  void TutorialFinished();
  bool UseBoard(BoardType type);
  void HideWinObjects();
  int NormalLevelCount() const;

  PlayerRecord record_;
  HeaderView header_;
  Wallet wallet_;
  GiftProgress giftProgress_;
  Leaderboard leaderboard_;
  IDailyCalendar* calendar_ = nullptr;

  BoardType boardType_ = BoardType::Classic_10x10;
  GameMode gameMode_ = GameMode::LEVEL;
  int currentSizeBoard_ = 8;
  int currentScore_ = 0;
  int bestScore_ = 0;
  int countOutOfMove_ = 0;
  bool isColorTargetAction_ = false;
  bool isLevelTest_ = false;
  bool isWinGameAnimation_ = false;
  bool playClick_ = false;  // the double-tap guard is armed

  LevelData levelChallenge_{static_cast<int>(GameMode::CHALLENGE)};
  LevelData* currentLevelData_ = nullptr;
  BoardContainer* currentBoard_ = nullptr;
  std::vector<TargetUI*> targetUIs_;
  bool playing_ = false;
  bool isWinGame_ = false;
  bool gameOver_ = false;
  bool gameOverShown_ = false;
  bool leftGame_ = false;
  int gameSerial_ = 0;  // counts set-ups, so a delayed step knows whether its game still runs
  int movesSettled_ = 0;
  int linesCleared_ = 0;
  int keptScore_ = 0;  // points of destructions still running, already in the record
};

}  // namespace quadrille
