// The guided first game: while the saved tutorial flag is set, the first numbered level starts
// with the tutorial's steps instead of its goals. Each step prepares a board and a tray under a
// darkening popup, lifts the cells to cover above it and moves a hand from the tray to them, and
// ends when a placement covers them. When the last step is done the flag is cleared for good and
// FinishTutorial starts the level's own start; going home abandons the tutorial and keeps it.
#pragma once

#include <string>
#include <vector>

#include "core/BoardType.h"
#include "core/GameEvent.h"
#include "core/SingletonComponent.h"
#include "engine/Vector3.h"
#include "playfield/PlacementGuide.h"

namespace quadrille {

class BlockBoard;
class Canvas;
class GameObject;
class LanguageText;
class Popup;
class TutorialBoardData;

class TutorialManager : public SingletonComponent<TutorialManager>, public IPlacementGuide {
 public:
  // The hand counts as arrived this close to its end point (world units), and starts over.
  static constexpr float kHandArrived = 0.5f;
  // The hand appears this long after a step has started.
  static constexpr float kHandDelay = 0.5f;

  // Set with the scene; each may be missing.
  GameObject* handObject = nullptr;
  GameObject* highLightPiecePlace = nullptr;  // shown during a step: the hint
  LanguageText* hintText = nullptr;           // the hint's words, set to each step's
  Canvas* popupCanvas = nullptr;  // the layer of the popups, lowered under the lifted cells
  Popup* fadePopup = nullptr;     // the darkening behind a step
  float smoothSpeed = 1.0f;       // seconds the hand takes to reach its end point, about
  int layerPopupTutorial = 15;    // the popup layer's order during the tutorial
  // The popup layer's order once the tutorial is over, above everything the game shows.
  int layerPopupFinished = 200;
  // The board type every step is shown on.
  BoardType boardType = BoardType::Classic_10x10;
  // The steps, in order.
  std::vector<TutorialBoardData*> tutorialBoardDatasClassic;
  // The popup layer's order saved when the tutorial started.
  int LayerPopupOrigin() const { return layerPopupOrigin_; }
  // Why the shipped steps could not be used (then there are none); empty when they could.
  std::string loadProblem;

  // State.
  Vector3 from;
  Vector3 to;
  bool isUpdate = false;  // the hand is moving
  Vector3 velocity;
  int classicIndex = 0;  // steps started so far

  // Raised once the last step is done.
  GameEvent FinishTutorial;

  // The current step has ended and the next has not started.
  bool NextTutorial() const { return nextTutorial_; }
  int StepCount() const { return static_cast<int>(tutorialBoardDatasClassic.size()); }
  // The step in progress, or null before the first.
  TutorialBoardData* CurrentTutorialBoardData() const;

  // A numbered level is set up while the tutorial is pending: the popup layer goes under the
  // lifted cells and the darkening shows.
  void Setup();
  // Starts the next step, or, with every step done, finishes the tutorial: the flag is cleared
  // and saved, the tray and the hand go, the buttons come back and FinishTutorial is raised.
  void ActiveTutorialClassic() override;
  // A placement of the step and its lines have settled.
  void EndStep() override;
  // A piece was picked up (true: the hand hides) or let go (false: the hand starts over).
  void Clicked(bool click) override;
  // Whether the step in progress accepts a landing on these cells.
  bool CanPlacePiece(const std::vector<BlockBoard*>& cells) const override;
  // 0.5 s later the hand shows at from and moves to to, over and over.
  void MoveHand(Vector3 handFrom, Vector3 handTo);
  // Play stops: the tutorial is abandoned, to start again from its first step.
  void ReturnHome();

 protected:
  // Listens for the game's return home.
  void Start() override;
  // Moves the hand.
  void Update() override;

 private:
  void Finish();
  void VisibleHand(bool visible);
  void HideFade();
  void ShowHint(const TutorialBoardData& step);

  int layerPopupOrigin_ = 0;
  bool layerLowered_ = false;  // Setup lowered the popup layer and it is not back yet
  bool running_ = false;       // set up, and neither finished nor abandoned since
  bool nextTutorial_ = false;
};

}  // namespace quadrille
