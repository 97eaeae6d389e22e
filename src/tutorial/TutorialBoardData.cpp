/*
 * Lays out one tutorial step on the shared board and takes it down again. TutorialManager calls
 * Setup when the step starts, asks CanPlacePiece about landings while it runs, and calls EndStep
 * before moving on or when the tutorial is abandoned. Setup clears the whole board before filling
 * it, so a step does not depend on what the last one left.
 */
#include "tutorial/TutorialBoardData.h"

#include <algorithm>
#include <memory>

#include "core/BlockData.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "playfield/BlockBoard.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceManager.h"
#include "tutorial/TutorialManager.h"

namespace quadrille {

void TutorialBoardData::Setup() {
  if (boardTutorial == nullptr) return;
  const std::vector<BlockBoard*>& cells = boardTutorial->GetAllBlocks();
  for (BlockBoard* cell : cells) {
    if (cell == nullptr) continue;
    cell->VisibleBlock(false);
    cell->ClearGrid();
  }
  for (BlockBoard* cell : blocksBoardCanPlace) {
    if (cell != nullptr) cell->SetLayer(true);
  }
  // The shorter length bounds the loop: with 100 cells and 40 entries, cells 0 to 39 are prepared
  // and the rest stay cleared.
  const size_t prepared = std::min(tutorialData.size(), cells.size());
  for (size_t j = 0; j < prepared; ++j) {
    BlockBoard* cell = cells[j];
    if (cell == nullptr) continue;
    const bool filled = tutorialData[j];
    cell->VisibleBlock(filled);
    const bool target = std::find(blocksBoardCanPlace.begin(), blocksBoardCanPlace.end(), cell) !=
                        blocksBoardCanPlace.end();
    // Only an empty cell that is not a target is darkened; filled cells and targets stay clear.
    cell->VisibileFadeObj(!filled && !target);
    if (filled) cell->PlaceBlock(true, std::make_shared<BlockData>(kPreparedBlockId));
    cell->EnterGrid();
  }
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    if (beginHand != nullptr && targetHand != nullptr) {
      tutorial->MoveHand(beginHand->position(), targetHand->position());
    }
  }
  PieceManager* tray = PieceManager::Instance();
  if (tray == nullptr) return;
  tray->StartRoutine(tray->VisiblePiecesInGame(false, false));
  // On the tutorial's own timer, so abandoning the tutorial cancels a deal still to come.
  Component* owner = TutorialManager::Exists()
                         ? static_cast<Component*>(TutorialManager::Instance())
                         : static_cast<Component*>(this);
  // The lambda holds its own copy of the pieces and looks the tray up again when it fires, so it
  // uses neither this step nor the earlier pointer.
  Timer::Schedule(*owner, kTrayDelay, [pieces = piecesID] {
    if (PieceManager* dealer = PieceManager::Instance())
      dealer->CreateNewPieces(false, pieces, false);
  });
}

bool TutorialBoardData::CanPlacePiece(const std::vector<BlockBoard*>& blockBoards) const {
  // Extra cells do no harm: targets A and B accept a piece covering A, B and C, but not one
  // covering A and C.
  return std::all_of(blocksBoardCanPlace.begin(), blocksBoardCanPlace.end(), [&](BlockBoard* c) {
    return std::find(blockBoards.begin(), blockBoards.end(), c) != blockBoards.end();
  });
}

void TutorialBoardData::EndStep() {
  for (BlockBoard* cell : blocksBoardCanPlace) {
    if (cell != nullptr) cell->SetLayer(false);
  }
  if (boardTutorial != nullptr) boardTutorial->Reset();
}

}  // namespace quadrille
