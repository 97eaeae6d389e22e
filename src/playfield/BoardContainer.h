// A board: its cells in layout order, the cells that take part in play, and the scale a piece
// block needs to match one of its cells. It lays a level's board data out into the cells,
// writes them back, empties them, and fades them at game over.
#pragma once

#include <vector>

#include "core/MonoHandler.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class BlockBoard;
class GameObject;
class Transform;

class BoardContainer : public MonoHandler {
 public:
  // Board-data rows, and cells per row, walked when a level is laid out.
  int width = 8;
  int height = 12;
  // The cells that take part in play (fit tests, reset, saving, the fade walk these).
  std::vector<BlockBoard*> blocks;
  // All cells in layout order: cell k has x = k / height, y = k % height.
  std::vector<BlockBoard*> allBlocksInBoard;
  // The scale a piece block needs to match a cell; measured by SetBlockScale.
  float blockScale = 1.0f;
  // The parent under which the reference block is measured.
  Transform* placeBlockPoint = nullptr;
  // A block kept with the board whose size stands for one cell.
  GameObject* referenceBlock = nullptr;
  // How much further along world x the odd rows (odd grid x) sit than the even ones: 0 on a
  // square board. Pieces held over the board are drawn with the same offsets, so the shape in
  // the hand is the shape that lands.
  float oddRowShift = 0.0f;
  // The cells show hexagonal pictures, and so do the pieces played on them.
  bool hexagonalLook = false;

  int GetWidth() const { return width; }
  const std::vector<BlockBoard*>& GetBlocks() const { return blocks; }
  const std::vector<BlockBoard*>& GetAllBlocks() const { return allBlocksInBoard; }
  float GetBlockScale() const { return blockScale; }

  // Lays the level being played out into the cells.
  void SetUpLevel();
  // Empties every cell of blocks and re-measures the block scale.
  void Reset();
  // Writes the cells back into the board data of the level being played.
  void SaveCurrentBoard();
  // The same, with the cells of `destroyed` as their destruction will leave them: the board as
  // it will be once the lines of the move just made are gone.
  void SaveBoardAfterLines(const std::vector<BlockBoard*>& destroyed);
  // The game-over fade: shades the occupied cells one by one, then asks for the popup. Start it
  // on any active component (StartRoutine(board->FadeBlockGameOver())).
  Routine FadeBlockGameOver();
  // Waits 0.04 s, then measures blockScale from the reference block.
  Routine SetBlockScale();
  // The screen changed size: measure again (only while the board is active).
  void OnScreenChangedStart();

  // The grid row (x) whose cells lie nearest to the world height y; beyond the board's edges the
  // rows are counted on, so the parity of the answer stays meaningful there.
  int RowNearest(float worldY) const;

  // The world positions of the cells of blocks, in list order, into out (its storage reused).
  // Cells under one parent share one parent transform, so this is cheaper than asking each.
  void GetCellWorldPositions(std::vector<Vector2>& out) const;

 protected:
  // Remembers the reference block's local scale and listens for screen changes.
  void Awake() override;

 private:
  Vector3 referenceOriginScale_ = Vector3::One();
  bool referenceScaleKept_ = false;
};

}  // namespace quadrille
