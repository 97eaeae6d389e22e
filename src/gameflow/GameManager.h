// The central object of the game: it starts the game, owns the current mode, level and board,
// the player's saved record and the score, sets a game up for each mode and tells the play field
// and the screens through four events.
#pragma once

#include <string>
#include <vector>

#include "core/BoardType.h"
#include "core/GameEvent.h"
#include "core/GameMode.h"
#include "core/SingletonComponent.h"
#include "engine/Vector3.h"
#include "gameflow/DataInGame.h"
#include "levels/LevelData.h"

namespace quadrille {

class Block;
class BlockGroup;
class BoardContainer;
class Button;
class GameObject;
class Text;

class GameManager : public SingletonComponent<GameManager> {
 public:
  // Tuning values; the scene may change them.
  bool testMode = false;
  int SCORE_ONE_BLOCK = 1;          // score per block of a placed piece
  int SCORE_DESTROY_ONE_BLOCK = 1;  // kept for the scene; a destroyed block always scores 1
  int GOLD_BONUS_DESTROY_LINE = 2;  // gold per line when one move destroys two or more
  int GOLD_BUY_OUT_OF_MOVES = 100;  // price of a new tray after running out of moves

  // Scene links.
  BlockGroup* blockGroup = nullptr;
  std::vector<BoardContainer*> boardPlaying;  // indexed by BoardType
  DataInGame dataInGameDefault;
  Text* bestScoreText = nullptr;
  Text* currentScoreText = nullptr;
  std::vector<Button*> buttonsInGame;

  // Run-time state the play field reads and writes.
  BoardType boardType = BoardType::Classic_10x10;
  GameMode gameMode = GameMode::LEVEL;
  int currentSizeBoard = 8;
  int currentScore = 0;
  int bestScore = 0;
  bool IsColorTargetAction = false;

  GameEvent StartGame;
  GameEvent ReturnHome;
  GameEvent ChangeLanguage;
  GameEvent UpdateBlockTargetColor;

  DataInGame& GetDataInGame() { return dataInGame_; }
  BlockGroup* GetBlockGroup() const { return blockGroup; }
  LevelData& GetLevelChallenge() { return levelChallenge_; }
  LevelData* GetCurrentLevelData() const { return currentLevelData_; }
  // The level being played: the challenge record in the challenge, else the current level.
  LevelData* GetPlayingLevel();
  // The level the numbered and daily modes play. Set when a level is chosen; the play field's
  // tests set a level record of their own.
  void SetCurrentLevelData(LevelData* level) { currentLevelData_ = level; }
  BoardContainer* GetCurrentBoard() const { return currentBoard_; }
  const std::vector<BoardContainer*>& GetBoardPlaying() const { return boardPlaying; }
  GameMode GetGameMode() const { return gameMode; }
  BoardType GetBoardType() const { return boardType; }
  // True while the first tutorial level is played.
  bool TutorialMode() const;
  bool Playing() const { return playing_; }

  // Starts a game in the current mode (level: an index into the mode's level list).
  void SetupGame(int level);
  void PlayGameChallenge() { SetupGame(0); }
  // Ends play and tells everyone.
  void GoHome();
  // Forgets the saved progress of the level in play and the challenge score.
  void ReplayGame();

  // Block catalogue look-ups.
  Block* FindBlock(int id) const;
  // A normal block kind drawn at random, anew on every call.
  Block* GetBlockNormal() const;

  // Adds to the score of the game in progress; in the challenge also keeps the best score and
  // saves, and shows both.
  void UpdateScore(int score);
  // Adds gold from the given world position (coins fly to the counter) and saves.
  void EarnRewardGold(int total, Vector3 position, int count);
  // Adds gold at once and saves; shows the new total.
  void UpdateGold(int gold, bool save);
  // Lines toward the gift boxes (levels only).
  void UpdateProgressReward(int totalLine);
  // Raises UpdateBlockTargetColor: after every line destruction. Every placement ends in one
  // (an empty one when it completes no line), right before the move is saved, so this is also
  // where a run counts its settled moves and the lines they cleared.
  void PlaceBlockTargetColor();
  int GetMovesSettled() const { return movesSettled_; }
  int GetLinesCleared() const { return linesCleared_; }
  // Decides the end of the game once the tray has no move: out-of-moves offer or game over.
  void ResultGame(bool checkOutOfMove);
  bool IsGameOver() const { return gameOver_; }
  bool IsWinGame() const { return isWinGame_; }
  void GameOver();
  // The board's game-over fade has ended: show the game-over panel. text is the score-time
  // request shown with it (empty in the challenge).
  void ShowGameOverPopup(const std::string& text);
  // The text of the level's score-time request, as shown in the header.
  std::string GetScoreTimeRequest() const { return scoreTimeRequest_; }
  // Shown when the game is over; the end-of-game popups replace it.
  GameObject* gameOverPanel = nullptr;
  Text* finalScoreText = nullptr;
  // Makes the in-game buttons interactable or not.
  void VisibleButton(bool visible);
  void VisibleBoardPlaying(bool visible);

  // The saved record.
  void LoadData();
  void LoadDataDefault();
  void SaveData();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowScores();

  DataInGame dataInGame_;
  LevelData levelChallenge_{static_cast<int>(GameMode::CHALLENGE)};
  LevelData* currentLevelData_ = nullptr;
  BoardContainer* currentBoard_ = nullptr;
  bool playing_ = false;
  bool gameOver_ = false;
  bool isWinGame_ = false;
  int countOutOfMove_ = 0;
  int movesSettled_ = 0;
  int linesCleared_ = 0;
  std::string scoreTimeRequest_;
};

}  // namespace quadrille
