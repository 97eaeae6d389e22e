// The play state of a level: the grid size, the occupancy grid and the board in play. Every frame
// it turns the pointer into piece actions (pick up, drag, drop; rotate or hammer with a booster),
// and after a placement it destroys the completed lines cell by cell, scores them, pays the line
// bonus, saves the board and the tray and starts the next move check.
#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace quadrille {

class BlockBoard;
class BoardContainer;
class GameObject;
class IGameMode;
class LevelData;
class Piece;

class PlayingManager : public SingletonComponent<PlayingManager> {
 public:
  // A held piece lands only when the pointer has moved at least this far (world units) from
  // where it went down: a tap, or a press held still, puts the piece back. The lift of a held
  // piece brings some tray pieces within reach of the bottom row before any drag.
  static constexpr float kTapDistance = 0.4f;

  // The occupancy grid, indexed [x][y]: the cell that shows a block (placed or previewed) at
  // those coordinates, null otherwise. Made anew at every level start.
  std::vector<std::vector<BlockBoard*>> gridInGame;
  // Restarted when the player touches a piece that fits nowhere.
  GameObject* outOfMoveNotif = nullptr;
  // A mark on the header's lowest line: the challenge's flying score stays below it (and inside
  // the view). Without it, the view's top edge.
  Transform* scoreTextCeiling = nullptr;
  // The pointer went down and has not been released, and no placement has ended the drag.
  bool IsDrag = false;
  Piece* selectedPiece = nullptr;
  BoardContainer* boardClassic8x8 = nullptr;
  BoardContainer* boardClassic10x10 = nullptr;
  BoardContainer* currentBoard = nullptr;
  int lengthX = 0;
  int lengthY = 0;
  // The pointer's world point (z = 0) and the time when it went down on a piece.
  Vector3 originPosition;
  float timeClickBlock = 0.0f;
  // The held piece has been dragged: the pointer went kTapDistance or more from originPosition.
  bool IsDragged = false;
  std::vector<IGameMode*> gameModes;
  IGameMode* CurrentGameMode = nullptr;
  // Cells in the last destruction list.
  int TotalBlocksDestroy = 0;
  // World position of the last placed piece; the destruction's effects and gold start there.
  Vector3 LastPiecePosition;
  // Input is accepted.
  bool CanClickPiece = false;

  BoardContainer* GetCurrentBoard() const { return currentBoard; }
  // TotalBlocksDestroy over the grid size, to the nearest whole number with halves going to the
  // even neighbour: crossing lines share cells, so this estimates the lines from the cells.
  int TotalLineDestroy() const;
  // The same estimate for a number of destroyed cells.
  static int LinesForCells(int cells, int gridSize);

  // Grid access that ignores coordinates outside the grid.
  BlockBoard* GetGrid(int x, int y) const;
  void SetGrid(int x, int y, BlockBoard* cell);

  // When the host starts a game: picks the board, makes the empty grid, opens input.
  void SetupPlayGame();
  // When the host leaves play.
  void ReturnHome();
  // The pointer's work for one frame; called from Update unless a popup is open. Not while the
  // keys hold a piece: one piece is held at a time, by one hand.
  void SelectedAndDragPiece();

  // The key cursor's piece actions, by the pointer's rules. A piece held by the keys sits where
  // the cursor puts it, with no lift (no finger hides it).
  bool HeldByKeys() const { return heldByKeys_; }
  // Confirm on a tray piece: under the hammer it is struck; a piece that fits nowhere restarts
  // the notice; otherwise it is picked up (under the rotation booster, as a drag). True when
  // it is held.
  bool PickUpWithKeys(Piece& piece);
  // Confirm with a held piece: it lands where its preview shows, or flies back.
  void DropWithKeys();
  // Back, or the controller that held it gone: the held piece flies back to its slot.
  void PutBackWithKeys();
  // Rotate on a tray piece while the rotation booster is active: the tap's turn.
  void RotateWithKeys(Piece& piece);
  // The piece in hand, if any, goes back to its slot without being placed, and the press ends:
  // when play stops under the player's hand (a pause), so that nothing lands where the pointer
  // happens to be when play goes on.
  void ReturnHeldPiece();
  // Destroys the cells over the next fixed steps (updateAction has no effect). The routine works
  // on its own copy: the caller's list may be reused before the last cell has gone.
  void DestroyBlock(const std::vector<BlockBoard*>& blocksDestroy, bool updateAction);
  Routine DestroyBlockWaitTime(std::vector<BlockBoard*> blocksDestroy, bool updateAction);
  // A magnet link clears its line: one destruction that is not a placement of its own (no
  // colour change, no move counted). Its cells and points are kept with the level at once, as a
  // placement's are.
  void DestroyMagnetLine(const std::vector<BlockBoard*>& blocksDestroy);
  void AddGameMode(IGameMode& gameMode);
  // At the moment of placing, inside the placement's store batch: keeps the whole move as it
  // will be once its lines are gone (the board, the tray, the score and the line gold), so a
  // kill before the destruction ends resumes after the move, never half-way through it.
  void SaveMove(const std::vector<BlockBoard*>& blocksDestroy);
  // The tray as it is now into the level's progress, and the progress into the store (outside
  // the tutorial).
  void SaveTray();
  // Cells of destructions still to come, one entry per hit still owed: the board (and the goals)
  // are saved as they will be once those hits have landed.
  const std::vector<BlockBoard*>& PendingDestroy() const { return pendingDestroy_; }

 protected:
  // Subscribes to the play field host's events once the whole scene exists.
  void Awake() override;
  // Reads the pointer, unless a popup is open.
  void Update() override;

 private:
  // The destruction routine; placement tells a placement's lines from a magnet's line.
  Routine DestroyCells(std::vector<BlockBoard*> blocksDestroy, bool placement);
  void HoldPiece(Vector3 pointer);
  void ReleasePiece();
  // The challenge's flying score for one destruction.
  void LaunchScoreText(int score, int lines);
  // The world rectangle the flying score keeps to: the view, below the header.
  Rect ScoreTextRoom() const;
  // The board and the tray into the level's progress (the store only outside the tutorial).
  void SaveProgress(bool tutorial);
  // The tray's pieces into the level's record.
  void CopyTray(LevelData& level) const;
  // Cells of the list that show a block: each scores one point.
  static int ScoreOf(const std::vector<BlockBoard*>& blocksDestroy);

  std::vector<BlockBoard*> pendingDestroy_;
  bool heldByKeys_ = false;
};

}  // namespace quadrille
