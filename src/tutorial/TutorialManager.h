// The guided first games: while the saved tutorial flag is set, the first numbered level starts
// with the tutorial's steps instead of its goals. When the last step is done the flag is cleared
// for good and FinishTutorial starts the level's own start. It has no steps (StepCount is 0),
// so the tutorial finishes as soon as it is started.
#pragma once

#include <vector>

#include "core/GameEvent.h"
#include "core/SingletonComponent.h"
#include "playfield/PlacementGuide.h"

namespace quadrille {

class BlockBoard;
class Canvas;
class GameObject;
class Popup;

class TutorialManager : public SingletonComponent<TutorialManager>, public IPlacementGuide {
 public:
  // Set with the scene; each may be missing.
  GameObject* handObject = nullptr;
  GameObject* highLightPiecePlace = nullptr;
  Canvas* popupCanvas = nullptr;  // the layer of the popups, lifted over the board meanwhile
  Popup* fadePopup = nullptr;     // the shade behind a step
  int layerPopupTutorial = 15;    // the popup layer's order during the tutorial
  // The popup layer's order once the tutorial is over, above everything the game shows.
  int layerPopupFinished = 200;
  // Steps started so far.
  int classicIndex = 0;

  // Raised once the last step is done.
  GameEvent FinishTutorial;

  // The current step has ended and the next has not started.
  bool NextTutorial() const { return nextTutorial_; }
  // How many steps the tutorial has.
  int StepCount() const { return 0; }

  // A numbered level is set up while the tutorial is pending: the popup layer is lifted and the
  // shade shows.
  void Setup();
  // Starts the next step, or, with every step done, finishes the tutorial: the flag is cleared
  // and saved, the tray and the hand go, the buttons come back and FinishTutorial is raised.
  void ActiveTutorialClassic() override;
  // The hooks of the play field; with no steps they do nothing.
  void Clicked(bool) override {}
  void EndStep() override {}
  // Whether the tutorial step allows a landing on these cells.
  bool CanPlacePiece(const std::vector<BlockBoard*>&) const override { return true; }

 private:
  void Finish();

  int layerPopupOrigin_ = 0;
  bool nextTutorial_ = false;
};

}  // namespace quadrille
