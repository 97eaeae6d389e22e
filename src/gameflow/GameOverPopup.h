// The popup at the end of a lost game ("gameOver"). In the challenge it shows the final score
// and the best one; in a level, the level and its goals as they were at the start (or, for a
// score-and-time level, what was asked). Opening it forgets the ended game's saved board and
// tray (and the challenge's score), so the next start of that game begins fresh. Its buttons
// play the same game again or go home.
//
// Opened with PopupData{the score-and-time request text} (empty in other games).
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class Button;
class GameObject;
class Text;
class Transform;

class GameOverPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  // Set by the builder.
  GameObject* targetObj = nullptr;       // shown in the numbered and daily levels
  GameObject* scoreTimeObj = nullptr;    // inside it, for a score-and-time level
  Transform* targetContainer = nullptr;  // inside it, receives the goal displays
  Text* levelText = nullptr;
  GameObject* challengeObj = nullptr;  // shown in the challenge
  Text* scoreText = nullptr;           // the challenge's final score
  Text* scoreTimeRequestText = nullptr;
  Text* bestScoreText = nullptr;
  Button* replayButton = nullptr;
  Button* homeButton = nullptr;

  // The popup's words (English unless the scene sets others).

  void OnShowing(const PopupData& inData) override;

  // The same game again, from its start.
  void OnEventReplay();
  // The menu (the calendar after a daily level).
  void OnEventHome();

 protected:
  void Awake() override;
};

}  // namespace quadrille
