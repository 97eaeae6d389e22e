/*
 * Searches the row and the column of a magnet for others with the same data id and clears a line
 * that holds enough of them. Placing the magnet or freeing it from ice leads to UpdateMagnetBlock,
 * which gathers each line's occupied cells and counts its magnets. A full count starts a routine
 * that shows a link bar, waits, and hands the line to PlayingManager. The two lines are judged
 * apart, so one search can start two links.
 */
#include "playfield/TargetMagnetAction.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "playfield/BlockBoard.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"

namespace quadrille {
namespace {

// Without a host the side is 0, so both line walks visit nothing and no link starts.
int BoardSide() {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  return game != nullptr ? game->BoardSide() : 0;
}

constexpr float kRadiansToDegrees = 57.29577951308232f;

}  // namespace

void TargetMagnetAction::UpdatePlaceBlock() {
  UpdateMagnetBlock();
  BlockTarget::UpdatePlaceBlock();
}

void TargetMagnetAction::UpdateStatusRemove() {
  TargetOwnKind();
  Timer::Schedule(*this, kFreedLinkDelay, [this] { UpdateMagnetBlock(); });
}

void TargetMagnetAction::UpdateMagnetBlock() {
  countMagnet = 0;
  CheckMagnetY();
  if (countMagnet >= numberConnectMagnet) {
    // The routine takes the list by value, so a later search that refills blockBoardsY leaves the
    // line already waiting unchanged.
    StartRoutine(DestroyMagnetBlock(blockMagnetOtherY, blockBoardsY));
  }
  // Both searches share the counter. A lone magnet counts itself once in each line, and without
  // this reset 1 + 1 would reach the 2 that make a link.
  countMagnet = 0;
  CheckMagnetX();
  if (countMagnet >= numberConnectMagnet) {
    StartRoutine(DestroyMagnetBlock(blockMagnetOtherX, blockBoardsX));
  }
}

void TargetMagnetAction::CountCell(BlockBoard* cell, std::vector<BlockBoard*>& line,
                                   BlockBoard*& other) {
  if (cell == nullptr) return;
  // The cell joins the line before the magnet tests, because a link clears ordinary blocks too.
  line.push_back(cell);
  if (!blockData) return;
  BlockTarget* action = cell->FindBlockTargetAction(blockData->id);
  // A magnet under ice is no partner.
  if (action == nullptr || action->HasBlockStatus()) return;
  ++countMagnet;
  // The last partner in index order wins: with magnets at 1, 4 and 7 and this one at 4, the count
  // is 3 and the bar reaches to 7.
  if (action != this) other = cell;
}

// Y names the coordinate held fixed: this walks x along the magnet's row, and CheckMagnetX walks
// its column.
void TargetMagnetAction::CheckMagnetY() {
  blockBoardsY.clear();
  blockMagnetOtherY = nullptr;
  const PlayingManager* playing = PlayingManager::Instance();
  if (playing == nullptr) return;
  for (int i = 0, n = BoardSide(); i < n; ++i)
    CountCell(playing->GetGrid(i, y), blockBoardsY, blockMagnetOtherY);
}

void TargetMagnetAction::CheckMagnetX() {
  blockBoardsX.clear();
  blockMagnetOtherX = nullptr;
  const PlayingManager* playing = PlayingManager::Instance();
  if (playing == nullptr) return;
  for (int i = 0, n = BoardSide(); i < n; ++i)
    CountCell(playing->GetGrid(x, i), blockBoardsX, blockMagnetOtherX);
}

Routine TargetMagnetAction::DestroyMagnetBlock(BlockBoard* blockOther,
                                               std::vector<BlockBoard*> blockBoards) {
  AssetManager* assets = AssetManager::Instance();
  if (MonoHandler* link = assets != nullptr ? assets->RegisterEffectMagnetConnect() : nullptr;
      link != nullptr && blockOther != nullptr) {
    // The link is a bar between the two magnets: placed half-way, turned toward the partner and
    // stretched over the distance (the bar's picture is one unit long).
    const Vector3 from = transform().position();
    const Vector3 to = blockOther->transform().position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    Transform& bar = link->transform();
    bar.SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, bar.position().z});
    // atan2 also copes with dx = 0: a partner 3 units straight above gives 90 degrees and a bar 3
    // long.
    bar.SetRotationZ(std::atan2(dy, dx) * kRadiansToDegrees);
    bar.SetLocalScale({distance, 1.0f, 1.0f});
  }
  // The wait and the clear happen even when no bar could be shown. The manager is looked up after
  // the wait, as it may be gone by then.
  co_await WaitForSeconds{kLinkDelay};
  if (PlayingManager* playing = PlayingManager::Instance()) playing->DestroyMagnetLine(blockBoards);
}

}  // namespace quadrille
