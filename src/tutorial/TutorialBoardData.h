// One step of the tutorial: a prepared board (some cells filled, the others darkened except the
// cells the player must cover), a prepared tray, the hand's way from the tray to those cells and
// the hint shown meanwhile. A step accepts a placement only when it covers every target cell.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "core/PieceData.h"
#include "localization/LanguageType.h"

namespace quadrille {

class BlockBoard;
class BoardContainer;
class Transform;

class TutorialBoardData : public MonoHandler {
 public:
  // The tray is dealt this long after it was hidden, once its pieces have shrunk away.
  static constexpr float kTrayDelay = 0.202f;
  // The block id a prepared cell is filled with: the catalogue's ordinary block.
  static constexpr int kPreparedBlockId = 1000;

  // Set with the scene.
  std::string stepName;                     // names the step in messages
  BoardContainer* boardTutorial = nullptr;  // the board the step is shown on
  // One entry per cell of the board's cell list, from the first: true starts filled. Cells past
  // its end stay empty and out of the play grid.
  std::vector<bool> tutorialData;
  Transform* beginHand = nullptr;   // the hand moves from here ...
  Transform* targetHand = nullptr;  // ... to here
  std::array<PieceData, 3> piecesID{};
  std::vector<BlockBoard*> blocksBoardCanPlace;  // the cells the placed piece must cover
  LanguageType hint = LanguageType::play;        // the words shown during the step

  // Prepares the board, starts the hand and deals the step's tray 0.202 s later.
  void Setup();
  // Every target cell is among the cells a piece would cover; any placement when there are no
  // target cells.
  bool CanPlacePiece(const std::vector<BlockBoard*>& blockBoards) const;
  // Undoes the board's preparation.
  void EndStep();
};

}  // namespace quadrille
