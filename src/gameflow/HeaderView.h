// The header over the play field: its eight elements, switched on by the screen or the game that
// shows them, and the texts a game writes into them (the challenge's scores, the time, score
// and request of a score-and-time level, the level's name) and the buttons a win or a strike
// makes unpressable.
#pragma once

#include <string>
#include <vector>

namespace quadrille {

class Button;
class GameObject;
class Text;
class Transform;

class HeaderView {
 public:
  // The eight elements, by their index in headerObjs.
  static constexpr int kHeaderGold = 0;       // the gold counter
  static constexpr int kHeaderSettings = 1;   // the settings button
  static constexpr int kHeaderTargets = 2;    // the row of collect goals
  static constexpr int kHeaderChallenge = 3;  // the challenge's score and best score
  static constexpr int kHeaderScoreTime = 4;  // time, score and request of a score-and-time level
  static constexpr int kHeaderBack = 5;       // the back button of the lists and the calendar
  static constexpr int kHeaderGift = 6;       // the gift-box progress bar
  static constexpr int kHeaderTitle = 7;      // the title plate of a game
  static constexpr int kHeaderCount = 8;

  // Scene links; any may be missing, and what needs it is then skipped.
  std::vector<GameObject*> headerObjs;  // kHeaderCount elements, see the indexes above
  // What the gift element draws: the bar with its boxes. A game shows it only in the mode whose
  // lines fill it; the element itself is shown as the header's rules say.
  GameObject* giftBar = nullptr;
  std::vector<Button*> buttonsInGame;
  Transform* targetContainer = nullptr;  // the goals' place in the header
  GameObject* timeHeaderObj = nullptr;   // the header part of a score-and-time level
  std::vector<GameObject*> levelsObj;    // shown in the numbered levels only
  Text* levelNameText = nullptr;
  Text* scoreText = nullptr;  // of a score-and-time level
  Text* timeText = nullptr;
  Text* scoreTimeRequestText = nullptr;
  Text* bestScoreText = nullptr;  // of the challenge
  Text* currentScoreText = nullptr;

  // Hides every element, then shows those listed (the gift element with its bar drawn).
  void ShowHeader(const std::vector<int>& objs);
  // Draws the gift element's bar, or leaves the element empty.
  void VisibleGiftBar(bool visible);
  // Makes the in-game buttons interactable or not.
  void VisibleButton(bool visible);
  // Shows or hides what belongs to the numbered levels only.
  void VisibleLevelObjects(bool visible);
  // The goals' part of the header: the score-and-time header or the row of collect goals.
  void ShowGoals(bool scoreTime);
  void SetLevelName(const std::string& name);
  // The challenge's scores.
  void SetChallengeScores(int currentScore, int bestScore);
  // The score and the time left of a score-and-time level.
  void SetScore(int score);
  void SetTimeRemain(int seconds);
  // The text of the score-and-time request as the header shows it.
  std::string GetScoreTimeRequest() const;
};

}  // namespace quadrille
