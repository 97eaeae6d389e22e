// The central object of the game: it starts the game, owns the current mode, level and board,
// the player's saved record, the score and the gold, sets a game up for each mode, runs the
// level-start sequence and the end of a game, fills the gift-box progress, drives the timed goals
// once per fixed step and tells the play field and the screens through four events.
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
#include "gameflow/CalendarItemData.h"
#include "gameflow/DataInGame.h"
#include "levels/LevelData.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "tutorial/TutorialHost.h"

namespace quadrille {

struct Block;
class BlockGroup;
class BoardContainer;
class BoxGift;
class Button;
class EffectObj;
class GameObject;
class Image;
class RectTransform;
class TargetUI;
class Text;
class Transform;

class GameManager : public SingletonComponent<GameManager>,
                    public IPlayFieldHost,
                    public IPlacementObserver,
                    public ITutorialHost {
 public:
  // The header's eight elements, by their index in headerObjs.
  static constexpr int kHeaderGold = 0;       // the gold counter
  static constexpr int kHeaderSettings = 1;   // the settings button
  static constexpr int kHeaderTargets = 2;    // the row of collect goals
  static constexpr int kHeaderChallenge = 3;  // the challenge's score and best score
  static constexpr int kHeaderScoreTime = 4;  // time, score and request of a score-and-time level
  static constexpr int kHeaderBack = 5;       // the back button of the lists and the calendar
  static constexpr int kHeaderGift = 6;       // the gift-box progress bar
  static constexpr int kHeaderTitle = 7;      // the title plate of a game
  static constexpr int kHeaderCount = 8;

  GameManager();

  // Tuning values; the scene may change them.
  bool testMode = false;                    // every level unlocked and 10000 gold at every start
  int SCORE_ONE_BLOCK = 1;                  // score per block of a placed piece
  int SCORE_DESTROY_ONE_BLOCK = 1;          // kept for the scene; a destroyed block always scores 1
  int GOLD_FREE_WATCH_VIDEO = 25;           // a rewarded video watched for free gold
  int GOLD_LEVEL_COMPLETE_EARN_REWARD = 5;  // claiming a won level
  std::vector<int> GOLD_REWARD_BOX_GIFTS;   // each gift box's gold, by box index
  int GOLD_BONUS_DESTROY_LINE = 2;          // gold per line when one move destroys two or more
  int GOLD_BUY_OUT_OF_MOVES = 100;          // price of a new tray after running out of moves
  std::vector<int> DAY_COMPLETED_EARN_REWARD_CALENDAR;  // calendar trophy thresholds
  std::vector<int> GOLD_REWARD_DAILY;                   // calendar gold rewards

  // The record used when nothing is stored: a new player's.
  DataInGame dataInGameDefault;

  // Scene links; any may be missing, and what needs it is then skipped.
  BlockGroup* blockGroup = nullptr;
  std::vector<BoardContainer*> boardPlaying;  // indexed by BoardType
  Text* goldText = nullptr;
  RectTransform* goldContainer = nullptr;  // pulsed when the player cannot pay
  RectTransform* goldIconPoint = nullptr;  // the coins fly here
  Transform* freeGoldPoint = nullptr;      // the coins of the free-gold video start here
  EffectObj* effEarnGold = nullptr;        // played as coins land
  std::vector<Button*> buttonsInGame;
  Transform* targetPopupContainer = nullptr;  // the goals' place in the targets popup
  Transform* targetContainer = nullptr;       // the goals' place in the header
  GameObject* timeHeaderObj = nullptr;        // the header part of a score-and-time level
  std::vector<GameObject*> headerObjs;        // kHeaderCount elements, see the indexes above
  std::vector<GameObject*> levelsObj;         // shown in the numbered levels only
  Text* levelNameText = nullptr;
  std::vector<int> blocksLineDestroyReward;  // ascending line counts, one per gift box
  std::vector<BoxGift*> boxGifts;
  Image* progressEarnReward = nullptr;  // the gift bar's fill
  Text* scoreText = nullptr;            // of a score-and-time level
  Text* timeText = nullptr;
  Text* scoreTimeRequestText = nullptr;
  Text* bestScoreText = nullptr;  // of the challenge
  Text* currentScoreText = nullptr;
  EffectObj* effWin = nullptr;
  GameObject* levelCompleteAnimation = nullptr;  // the level-complete banner
  // Shown at the end of a game while there is no game-over popup.
  GameObject* gameOverPanel = nullptr;
  Text* finalScoreText = nullptr;

  // Run-time state that other parts read and write.
  BoardType boardType = BoardType::Classic_10x10;
  GameMode gameMode = GameMode::LEVEL;
  int currentSizeBoard = 8;  // side of the board in play; the play field sets it
  int currentScore = 0;
  int bestScore = 0;
  int countOutOfMove = 0;  // out-of-moves events in this game
  bool IsColorTargetAction = false;
  bool IsLevelTest = false;
  // A win (until its reward is claimed) or a hammer strike is playing: the back key waits.
  bool IsWinGameAnimation = false;
  bool PlayClick = false;  // the double-tap guard is armed
  // The calendar's: the day being played, its record and store key, and its month's count.
  bool IsWinDaily = false;
  std::string NamePrefabDaily;
  CalendarItemData CurrentCalendarItem;
  int DayComplete = 0;

  GameEvent StartGame;
  GameEvent ReturnHome;
  GameEvent ChangeLanguage;
  GameEvent UpdateBlockTargetColor;

  DataInGame& GetDataInGame() { return dataInGame_; }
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
  GameMode GetGameMode() const { return gameMode; }
  BoardType GetBoardType() const { return boardType; }
  void SetGameMode(GameMode mode) { gameMode = mode; }
  void SetBoardType(BoardType type) { boardType = type; }
  // The text of the score-and-time request as the header shows it.
  std::string GetScoreTimeRequest() const;
  // True while the first tutorial level is played.
  bool TutorialMode() const;
  // The timed goals may run.
  bool Playing() const { return playing_; }
  // The level's goals are all met.
  bool IsWinGame() const { return isWinGame_; }
  // The game has ended by game over (the fade may still run).
  bool IsGameOver() const { return gameOver_; }
  // ... and the game-over popup (or its stand-in panel) has been shown.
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
  // Pages of the level list, and the levels of one page, in order.
  int GetTotalPage() const;
  std::vector<LevelData*> GetListLevelPage(int position) const;
  // The double-tap guard: true when armed; otherwise arms itself for 0.2 s and says false.
  bool PrevDoubleClick();
  // Hides every header element, then shows those listed.
  void ShowHeader(const std::vector<int>& objs);
  void VisibleBoardPlaying(bool visible);
  // Makes the in-game buttons interactable or not.
  void VisibleButton(bool visible);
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
  // (empty in other games), or its stand-in panel while there is no such popup.
  void ShowGameOverPopup(const std::string& text);
  // 0.3 s later a new tray of pieces that fit, after a purchase, a video or the booster.
  void CreateNewPieces();
  // One level more; the win does this itself, so no game flow calls it.
  void UpdateNextLevel();
  // The free-gold video: its gold flies in when it was watched to the end.
  void OnEventEarnFreeGold();

  // ---- score, gold and the gift boxes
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
  // Adds gold (negative to spend), shows it and saves.
  void UpdateGold(int value, bool useSound);
  // Whether the player has value gold; the counter pulses when not. Never spends.
  bool CanBuy(int value);
  // Sends total gold from a world position to the counter as three coins (one when count is
  // 1); each adds its share on landing. Without a counter to fly to, the gold is added at once.
  // kept: the gold is already in the record (KeepRewardGold), and only flies.
  void EarnRewardGold(int total, Vector3 position, int count, bool kept = false);
  // Gold a move has earned and will send flying later: in the record (and saved) now, shown
  // when its coins land.
  void KeepRewardGold(int gold);
  // Spends price gold and hands over what it buys (deliver) in one commit, so a kill never keeps
  // the payment without the goods. False, with nothing spent, when the player cannot pay.
  bool Purchase(int price, const std::function<void()>& deliver);
  // A coin has landed with its gold.
  // A coin of a reward reached the counter: the counter shows it (its gold was kept when the
  // reward was earned).
  void CoinArrived(float value);
  void GoldMoveEffect(float value);
  // Lines destroyed by one placement of a numbered level, toward the gift boxes.
  void UpdateProgressReward(int totalLine);
  // Redraws the gift bar, smoothly (then calls callBackProgressComplete) or at once.
  void RefeshProgressReward(bool animation, std::function<void()> callBackProgressComplete);
  // Routines to start on the game manager. The bar's fill moves toward fillAmount by at most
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
  GameMode PlayedMode() const override { return gameMode; }
  BoardType PlayedBoardType() const override { return boardType; }
  LevelData* PlayedLevel() override { return GetPlayingLevel(); }
  LevelData* ChosenLevel() const override { return GetCurrentLevelData(); }
  BoardContainer* PlayedBoard() const override { return GetCurrentBoard(); }
  bool PlayingTutorial() const override { return TutorialMode(); }
  bool TutorialPending() const override { return dataInGame_.tutorial; }
  int BoardSide() const override { return currentSizeBoard; }
  void SetBoardSide(int side) override { currentSizeBoard = side; }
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
  void SaveLevel(LevelData& level) override { SaveLevelAsKept(level); }
  void ColorTargetShown(bool correct) override { IsColorTargetAction = correct; }
  void TrayStuck() override { ResultGame(true); }
  void BoardFadedOut() override { ShowGameOverPopup(GetScoreTimeRequest()); }
  void TutorialCompleted() override {
    GetDataInGame().tutorial = false;
    SaveData();
  }

  // ---- the saved record
  void LoadData();
  void LoadDataDefault();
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
  // The level's board and the header of its kind of goal; then StartGame.
  bool PrepareBoardAndHeader();
  bool UseBoard(BoardType type);
  void HideWinObjects();
  void LayoutProgressReward();
  void OpenRewardBox();
  void ResetProgressReward();
  // The win popup's claim, for as long as there is no win popup.
  void ClaimWithoutWinPopup();
  int NormalLevelCount() const;

  DataInGame dataInGame_;
  LevelData levelChallenge_{static_cast<int>(GameMode::CHALLENGE)};
  LevelData* currentLevelData_ = nullptr;
  BoardContainer* currentBoard_ = nullptr;
  std::vector<TargetUI*> targetUIs_;
  bool playing_ = false;
  bool isWinGame_ = false;
  bool gameOver_ = false;
  bool gameOverShown_ = false;
  bool leftGame_ = false;
  int movesSettled_ = 0;
  int linesCleared_ = 0;
  int goldInFlight_ = 0;  // earned and saved, not yet shown: coins on their way
  int keptScore_ = 0;     // points of destructions still running, already in the record
};

}  // namespace quadrille
