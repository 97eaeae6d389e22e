/*
 * Moves block records between a level's board data and the board's cells, and measures the scale
 * at which a piece block matches a cell. Loading and saving both count the data rows down as grid
 * x goes up, so the two row formulas must change together. Measuring puts the reference block
 * under another parent, so Awake keeps its starting scale and a screen change restores it before
 * measuring again. The measuring is a delayed routine, so blockScale holds its older value until
 * that has run.
 */
#include "playfield/BoardContainer.h"

#include <algorithm>
#include <cmath>

#include "core/MyExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "levels/LevelData.h"
#include "playfield/BlockBoard.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "presentation/DeviceScreenChanged.h"

namespace quadrille {
namespace {

// The measuring waits this long so that a layout pass after a screen change has settled.
constexpr float kMeasureDelay = 0.04f;
// The game-over fade shades one occupied cell per this many seconds.
constexpr float kFadeStep = 0.02f;

}  // namespace

void BoardContainer::Awake() {
  // The scale is kept only once, so a later call cannot replace it with one read after the block
  // has been moved to the measuring parent.
  if (referenceBlock != nullptr && !referenceScaleKept_) {
    referenceOriginScale_ = referenceBlock->transform().localScale();
    referenceScaleKept_ = true;
  }
  if (DeviceScreenChanged* watcher = DeviceScreenChanged::instance()) {
    watcher->OnScreenChangedStart += [this] { OnScreenChangedStart(); };
  }
}

void BoardContainer::SetUpLevel() {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  LevelData* level = game != nullptr ? game->PlayedLevel() : nullptr;
  if (level == nullptr || height <= 0) {
    Log::Error("[BoardContainer] No level to lay out");
    return;
  }
  const std::vector<BoardLine>& rows = level->boardGame;
  bool reported = false;
  for (size_t k = 0; k < allBlocksInBoard.size(); ++k) {
    // Cells run row by row from grid x 0, which takes data row width - 1. With width 8 and height
    // 12, cell 13 has x = 1 and y = 1 and reads row 6, entry 1. The check on height above keeps
    // this from dividing by zero.
    const int row = width - 1 - static_cast<int>(k) / height;
    const int entry = static_cast<int>(k) % height;
    BlockDataRef data;
    if (row >= 0 && row < static_cast<int>(rows.size()) &&
        entry < static_cast<int>(rows[static_cast<size_t>(row)].size())) {
      data = rows[static_cast<size_t>(row)][static_cast<size_t>(entry)];
    } else if (!reported) {
      // The level's board is smaller than this board: the missing entries are empty cells.
      Log::Error("[BoardContainer] Board data has no entry for row " + std::to_string(row) +
                 ", entry " + std::to_string(entry));
      reported = true;
    }
    if (allBlocksInBoard[k] != nullptr) allBlocksInBoard[k]->Setup(std::move(data));
  }
}

void BoardContainer::SaveCurrentBoard() {
  SaveBoardAfterLines({});
}

void BoardContainer::SaveBoardAfterLines(const std::vector<BlockBoard*>& destroyed) {
  IPlayFieldHost* game = IPlayFieldHost::Find();
  LevelData* level = game != nullptr ? game->PlayedLevel() : nullptr;
  if (level == nullptr) return;
  std::vector<BoardLine>& rows = level->boardGame;
  const int rowCount = static_cast<int>(rows.size());
  for (BlockBoard* cell : blocks) {
    if (cell == nullptr) continue;
    // Mirrors the row formula of SetUpLevel, but counts from the level's own rows: with 8 rows, a
    // cell at x = 1 is written to row 6.
    const int row = rowCount - 1 - cell->x;
    // Saving replaces entries; it never adds any.
    if (row < 0 || row >= rowCount || cell->y < 0 ||
        cell->y >= static_cast<int>(rows[static_cast<size_t>(row)].size())) {
      continue;
    }
    const bool goes = std::find(destroyed.begin(), destroyed.end(), cell) != destroyed.end();
    rows[static_cast<size_t>(row)][static_cast<size_t>(cell->y)] =
        goes ? cell->BlockDataAfterDestroy() : cell->blockData;
  }
}

void BoardContainer::Reset() {
  // An inactive board skips the measuring and keeps its last blockScale, but its cells are emptied
  // all the same.
  if (gameObject().activeInHierarchy()) StartRoutine(SetBlockScale());
  for (BlockBoard* cell : blocks) {
    if (cell == nullptr) continue;
    cell->VisibleBlock(false);
    cell->VisibileFadeObj(false);
    cell->VisibleHightLight(false);
  }
}

Routine BoardContainer::FadeBlockGameOver() {
  // The shuffle works on a copy because the order of blocks must survive: GetCellWorldPositions
  // gives its results in that order.
  std::vector<BlockBoard*> cells = blocks;
  MyExtensions::Shuffle(cells);
  if (IPlayFieldHost* game = IPlayFieldHost::Find()) game->SetGameButtonsInteractable(false);
  for (BlockBoard* cell : cells) {
    if (cell == nullptr || cell->CanPlace()) continue;
    cell->VisibileFadeObj(true);
    co_await WaitForSeconds{kFadeStep};
  }
  // This wait runs even when no cell was occupied. With 50 occupied cells the observer is told
  // after about 51 steps, roughly 1.02 seconds.
  co_await WaitForSeconds{kFadeStep};
  Log::Info("Show Game Over Popup ");
  if (IPlacementObserver* observer = IPlacementObserver::Find()) observer->BoardFadedOut();
}

Routine BoardContainer::SetBlockScale() {
  co_await WaitForSeconds{kMeasureDelay};
  if (referenceBlock == nullptr) co_return;
  // The new parent is set before the scale is read, because localScale is relative to the parent.
  // Only the x scales enter the product, so the result is one uniform factor.
  if (placeBlockPoint != nullptr) referenceBlock->transform().SetParent(placeBlockPoint, true);
  blockScale = referenceBlock->transform().localScale().x * transform().localScale().x;
}

void BoardContainer::OnScreenChangedStart() {
  if (!gameObject().activeInHierarchy() || referenceBlock == nullptr) return;
  referenceBlock->transform().SetParent(&transform(), true);
  // The kept scale is put back after the change of parent, which may itself alter the local scale,
  // so that each measuring starts from the same state.
  if (referenceScaleKept_) referenceBlock->transform().SetLocalScale(referenceOriginScale_);
  StartRoutine(SetBlockScale());
}

int BoardContainer::RowNearest(float worldY) const {
  // Rows are straight and evenly spaced: the first cell of row 0 and of row 1 give them all.
  const size_t next = static_cast<size_t>(std::max(height, 1));
  if (allBlocksInBoard.size() <= next || allBlocksInBoard[0] == nullptr ||
      allBlocksInBoard[next] == nullptr) {
    return 0;
  }
  const float y0 = allBlocksInBoard[0]->transform().position().y;
  // The pitch keeps its sign, so the division works whether rows climb or descend. With y0 = 0 and
  // a pitch of 1.025, a height of 2.3 gives 2.24 and so row 2, while -1.1 gives row -1.
  const float pitch = allBlocksInBoard[next]->transform().position().y - y0;
  if (std::fabs(pitch) < 1e-6f) return 0;
  return static_cast<int>(std::lround((worldY - y0) / pitch));
}

void BoardContainer::GetCellWorldPositions(std::vector<Vector2>& out) const {
  out.resize(blocks.size());
  const Transform* lastParent = nullptr;
  Affine2D parentToWorld;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Transform& cell = blocks[i]->transform();
    const Transform* parent = cell.parent();
    // Without a parent the local position already is the world position.
    if (parent == nullptr) {
      out[i] = cell.localPosition().XY();
      continue;
    }
    // The matrix is rebuilt only when the parent differs from that of the last parented cell, so
    // cells grouped by parent cost one matrix per group.
    if (parent != lastParent) {
      parentToWorld = parent->LocalToWorld();
      lastParent = parent;
    }
    out[i] = parentToWorld.Apply(cell.localPosition().XY());
  }
}

}  // namespace quadrille
