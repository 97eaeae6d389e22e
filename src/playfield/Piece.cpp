#include "playfield/Piece.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/BoosterType.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferencesBatch.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "levels/LevelData.h"
#include "playfield/Block.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockGroup.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoosterUse.h"
#include "playfield/PieceManager.h"
#include "playfield/PlacementGuide.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"
#include "presentation/SoundManager.h"

namespace quadrille {
namespace {

constexpr float kMatchDistanceSq = Piece::kMatchDistance * Piece::kMatchDistance;

// Distances are taken in the plane of the board: every cell and block lies in it.
float DistanceSq(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

Vector2 WorldXY(const Component& component) {
  return component.transform().position().XY();
}

bool Contains(const std::vector<BlockBoard*>& list, const BlockBoard* cell) {
  return std::find(list.begin(), list.end(), cell) != list.end();
}

void HidePreviewCell(BlockBoard& cell) {
  cell.VisibleBlock(false);
  cell.ClearGrid();
}

}  // namespace

int Piece::Score() const {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  const int perBlock = game != nullptr ? game->ScorePerBlock() : 1;
  return static_cast<int>(currentBlocksOnBoard.size()) * perBlock;
}

Piece* Piece::Instantiate(Transform* parent) const {
  if (!builder) {
    Log::Error("Piece " + std::to_string(pieceID) + " has no builder to make new pieces from");
    return nullptr;
  }
  return &builder(parent);
}

// ---- set-up and rotations ----------------------------------------------------------------------

void Piece::Setup(bool blockVisible, BlockDataRef data) {
  Tweens::Kill(transform());
  blockData = std::move(data);
  BlockDataRef record = RegisterBlockNormal();

  CanSeleted = true;
  originScale = transform().localScale().x;
  const BoardContainer* board = CurrentBoard();
  const float boardScale = board != nullptr ? board->GetBlockScale() : originScale;
  scalePercent = originScale != 0.0f ? boardScale / originScale : 1.0f;

  currentBlocksOnBoard.clear();
  prevBlocksOnBoard.clear();
  VisibleBlocks(blockVisible);
  isClone = !blockVisible;
  if (collider2D != nullptr) collider2D->SetEnabled(blockVisible);

  const int special = blockObjs.empty() ? 0 : Random::Range(0, static_cast<int>(blockObjs.size()));
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  const Block* look = game != nullptr ? game->RandomNormalBlock() : nullptr;
  // On the hexagonal board the pieces show the board's own hexagonal pictures.
  const bool hexagonal = board != nullptr && board->hexagonalLook;
  const Sprite* image = nullptr;
  if (look != nullptr) {
    image = hexagonal && look->blockHexImage != nullptr ? look->blockHexImage : look->block3DImage;
  }

  startPosition = {};
  for (size_t i = 0; i < blockObjs.size(); ++i) {
    const bool takesSpecial = blockData && static_cast<int>(i) == special;
    blockObjs[i]->Setup(takesSpecial ? blockData : record, image);
    blockObjs[i]->SetHexagonalLook(hexagonal && blockVisible);
  }

  if (blockVisible && ActiveBooster() != BoosterType::HAMMER) {
    SetLocalScale(0.0f);
    Tweens::Scale(transform(), {originScale, originScale, originScale}, kAppearDuration);
  } else {
    SetLocalScale(originScale);
  }
}

void Piece::SetupPieceRotation(int currentRotation) {
  currentRotationIndex = currentRotation;
  PieceRotation();
}

void Piece::PieceRotation() {
  if (blockRotationDataGroup.empty()) return;
  if (currentRotationIndex < 0 ||
      currentRotationIndex >= static_cast<int>(blockRotationDataGroup.size())) {
    Log::Error("Piece " + std::to_string(pieceID) + " has no rotation " +
               std::to_string(currentRotationIndex));
    currentRotationIndex = 0;
  }
  const BlockRotationDataGroup& rotation =
      blockRotationDataGroup[static_cast<size_t>(currentRotationIndex)];
  const size_t count = std::min(blockObjs.size(), rotation.blockRotationDatas.size());
  for (size_t i = 0; i < count; ++i) {
    const BlockRotationData& data = rotation.blockRotationDatas[i];
    blockObjs[i]->SetSortingOrder(data.sortingOrder);
    blockObjs[i]->VisibleShadow(data.hasShadow);
    blockObjs[i]->transform().SetLocalPosition(data.position);
  }
  ApplyAnchorRule();
  // The anchor rule reads row 0, which the row offsets never move.
  LayOutRows(0);
  transform().SetLocalPosition(startPosition + rotation.range);
  range = rotation.range;
  FitColliderToBlocks();
}

void Piece::ApplyAnchorRule() {
  for (const BlockObj* block : blockObjs) {
    const Vector3 p = block->transform().localPosition();
    if (p.y < 0.0f || p.y >= 1.0f) continue;
    if (p.x >= 0.0f && p.x < 1.0f) {
      blockDirection = 0;
    } else if (p.x >= 1.0f) {
      blockDirection = -1;
    } else {
      blockDirection = 1;
    }
  }
}

void Piece::LayOutRows(int rowParity) {
  rowParity_ = rowParity;
  if (blockRotationDataGroup.empty()) return;
  const size_t index = static_cast<size_t>(
      std::clamp(currentRotationIndex, 0, static_cast<int>(blockRotationDataGroup.size()) - 1));
  const BlockRotationDataGroup& rotation = blockRotationDataGroup[index];
  // Clones keep the square layout: the fit test's match distance allows for the offsets, and
  // a clone is tried on rows of either parity.
  const float shift = isClone ? 0.0f : OddRowShiftInPieceUnits();
  const size_t count = std::min(blockObjs.size(), rotation.blockRotationDatas.size());
  for (size_t i = 0; i < count; ++i) {
    Vector3 p = rotation.blockRotationDatas[i].position;
    if (shift != 0.0f) {
      // A block r rows above row 0 lands on a row of parity (rowParity + r) mod 2.
      const int row = static_cast<int>(std::lround(p.y / BoardGeometry::kPieceBlockPitch));
      const int parity = ((rowParity + row) % 2 + 2) % 2;
      p.x += shift * static_cast<float>(parity - rowParity);
    }
    blockObjs[i]->transform().SetLocalPosition(p);
  }
}

float Piece::OddRowShiftInPieceUnits() const {
  const BoardContainer* board = CurrentBoard();
  if (board == nullptr) return 0.0f;
  return board->oddRowShift * BoardGeometry::kPieceBlockPitch / BoardGeometry::kCellPitch;
}

void Piece::FitColliderToBlocks() {
  if (collider2D == nullptr || blockObjs.empty()) return;
  Vector2 low = blockObjs[0]->transform().localPosition().XY();
  Vector2 high = low;
  for (const BlockObj* block : blockObjs) {
    const Vector2 p = block->transform().localPosition().XY();
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // One block pitch around the outermost block centres: the whole piece is a touch target.
  const float pitch = BoardGeometry::kCellPitch / scalePieceClone;
  low -= Vector2(pitch * 0.5f, pitch * 0.5f);
  high += Vector2(pitch * 0.5f, pitch * 0.5f);
  // At rest, the whole slot is: the slot's centre lies at minus the piece's place in it. A held,
  // returning or arriving piece keeps to its blocks, so it never covers the slots beside it.
  slotTouchTarget_ = AtRestInSlot();
  if (slotTouchTarget_) {
    const Vector3 rest = startPosition + range;
    const Vector2 centre = Vector2(-rest.x, -rest.y) * (1.0f / originScale);
    const Vector2 half = touchArea * (0.5f / originScale);
    low = {std::min(low.x, centre.x - half.x), std::min(low.y, centre.y - half.y)};
    high = {std::max(high.x, centre.x + half.x), std::max(high.y, centre.y + half.y)};
  }
  collider2D->offset = (low + high) * 0.5f;
  collider2D->size = high - low;
}

bool Piece::AtRestInSlot() const {
  if (isClone || isUpdate || originScale <= 0.0f) return false;
  if (touchArea.x <= 0.0f && touchArea.y <= 0.0f) return false;
  constexpr float kRestTolerance = 1e-4f;
  const Vector3 away = transform().localPosition() - (startPosition + range);
  return std::fabs(away.x) <= kRestTolerance && std::fabs(away.y) <= kRestTolerance &&
         std::fabs(transform().localScale().x - originScale) <= kRestTolerance;
}

void Piece::SetTouchArea(Vector2 size) {
  touchArea = size;
  FitColliderToBlocks();
}

void Piece::ChangePieceRotation() {
  if (blockRotationDataGroup.empty()) return;
  ++currentRotationIndex;
  if (currentRotationIndex >= static_cast<int>(blockRotationDataGroup.size())) {
    currentRotationIndex = 0;
  }
  if (pieceCheckPlaceBoard != nullptr) {
    pieceCheckPlaceBoard->ChangePieceRotation();
    PieceRotation();
    CheckPieceCanPlaceBoard();
  } else {
    PieceRotation();
  }
}

void Piece::SetupPieceClone(Piece* pieceClone) {
  pieceCheckPlaceBoard = pieceClone;
  if (pieceClone == nullptr) return;
  pieceClone->SetLocalScale(scalePieceClone);
  pieceClone->gameObject().name = "Piece_Shape_" + std::to_string(pieceID) + "_Clone";
  pieceClone->isClone = true;
}

// ---- fit test --------------------------------------------------------------------------------

bool Piece::CanPlacePieceOnBoard() {
  isUpdate = false;
  currentBlocksOnBoard.clear();
  const BoardContainer* board = CurrentBoard();
  if (board == nullptr) return false;
  for (const BlockObj* block : blockObjs) {
    const Vector2 at = WorldXY(*block);
    for (BlockBoard* cell : board->GetBlocks()) {
      if (cell->CanPlace() && DistanceSq(WorldXY(*cell), at) <= kMatchDistanceSq) {
        currentBlocksOnBoard.push_back(cell);
      }
    }
  }
  return currentBlocksOnBoard.size() == blockObjs.size();
}

bool Piece::CloneFitsAt(Vector2 origin, const std::vector<Vector2>& cellPositions,
                        const std::vector<BlockBoard*>& cells) {
  // The same matching as CanPlacePieceOnBoard, in the same order, on what the fit test gathered
  // once: the clone's blocks keep their offsets from its origin while it moves, and only cells
  // that accept a block can match.
  isUpdate = false;
  currentBlocksOnBoard.clear();
  for (const Vector2& offset : blockOffsets_) {
    const Vector2 at = origin + offset;
    const size_t before = currentBlocksOnBoard.size();
    for (const int index : acceptingCells_) {
      if (DistanceSq(cellPositions[static_cast<size_t>(index)], at) <= kMatchDistanceSq) {
        currentBlocksOnBoard.push_back(cells[static_cast<size_t>(index)]);
      }
    }
    // When no two accepting cells are close enough to share a block, each block matches one
    // cell at most, so a block without a cell settles the answer: the count can no longer
    // reach the number of blocks.
    if (currentBlocksOnBoard.size() == before && EachBlockMatchesOneCellAtMost(cellPositions)) {
      return false;
    }
  }
  return currentBlocksOnBoard.size() == blockObjs.size();
}

bool Piece::EachBlockMatchesOneCellAtMost(const std::vector<Vector2>& cellPositions) {
  if (singleMatch_ == SingleMatch::Unknown) {
    // Two cells can both match one block only when they lie within twice the match distance
    // of each other; on the boards of the game no two cells do. Asked at most once per fit
    // test, and only when a try fails, so a board where the first try fits never pays for it.
    singleMatch_ = SingleMatch::Yes;
    const float shareDistanceSq = 4.0f * kMatchDistanceSq;
    for (size_t i = 0; i < acceptingCells_.size() && singleMatch_ == SingleMatch::Yes; ++i) {
      const Vector2 a = cellPositions[static_cast<size_t>(acceptingCells_[i])];
      for (size_t j = i + 1; j < acceptingCells_.size(); ++j) {
        if (DistanceSq(a, cellPositions[static_cast<size_t>(acceptingCells_[j])]) <=
            shareDistanceSq) {
          singleMatch_ = SingleMatch::No;
          break;
        }
      }
    }
  }
  return singleMatch_ == SingleMatch::Yes;
}

void Piece::CheckPieceCanPlaceBoard() {
  Piece* clone = pieceCheckPlaceBoard;
  const BoardContainer* board = CurrentBoard();
  if (clone == nullptr || board == nullptr) return;
  const std::vector<BlockBoard*>& cells = board->GetBlocks();

  // Everything the test reads stays put while it runs: gather it once.
  board->GetCellWorldPositions(cellPositions_);
  clone->acceptingCells_.clear();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->CanPlace()) clone->acceptingCells_.push_back(static_cast<int>(i));
  }
  clone->singleMatch_ = SingleMatch::Unknown;
  const Vector2 cloneOrigin = clone->transform().position().XY();
  clone->blockOffsets_.clear();
  for (const BlockObj* block : clone->blockObjs) {
    clone->blockOffsets_.push_back(WorldXY(*block) - cloneOrigin);
  }

  const float shift = static_cast<float>(blockDirection) * BoardGeometry::kCellPitch;
  const float cloneZ = clone->transform().position().z;
  bool tried = false;
  Vector3 lastTried;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Empty cells are tried, and so are the cells a held piece previews: they are still free,
    // and a test that took them for full would find the held piece (or another of its shape)
    // a place nowhere when its only place is under it.
    if (!cells[i]->CanPlace()) continue;
    tried = true;
    lastTried = {cellPositions_[i].x + shift, cellPositions_[i].y, cloneZ};
    if (clone->CloneFitsAt(lastTried.XY(), cellPositions_, cells)) {
      clone->transform().SetPosition(lastTried);
      for (BlockObj* block : blockObjs)
        block->VisibleBlockMove(false);
      CanSeleted = true;
      return;
    }
  }
  if (!tried) return;  // a full board leaves the last result standing
  clone->transform().SetPosition(lastTried);
  for (BlockObj* block : blockObjs)
    block->VisibleBlockMove(true);
  CanSeleted = false;
}

// ---- picking up, dropping, tracking ----------------------------------------------------------

void Piece::SetSelected(bool selected) {
  if (!CanSeleted && ActiveBooster() != BoosterType::PIECE_ROTATION) return;
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  const bool largeBoard = game == nullptr || game->BoardSide() == 10;
  float to = originScale;
  if (selected) {
    to = scalePercent * (largeBoard ? 1.0f : BoardGeometry::kSmallBoardHeldShare) * originScale;
    heldScale_ = to;
  }
  Tweens::Scale(transform(), {to, to, to}, kSelectDuration);
  for (BlockObj* block : blockObjs)
    block->SetSelected(selected);

  if (selected) {
    if (RotateImageObj != nullptr) RotateImageObj->SetActive(false);
  } else if (CanPlacePiece) {
    PlacePiece();
  } else {
    for (BlockBoard* cell : currentBlocksOnBoard)
      HidePreviewCell(*cell);
    PlaySound("block_miss");
    // Home in the tray's shape, gliding back from where it was let go.
    LayOutRows(0);
    Tweens::MoveLocal(transform(), startPosition + range, kFlyBackDuration)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] {
          if (RotateImageObj != nullptr) RotateImageObj->SetActive(true);
        });
  }
  isUpdate = selected;
  FitColliderToBlocks();
}

void Piece::SetSelectPosition(Vector3 position) {
  if (CanSeleted) {
    transform().SetPosition(KeptOnScreen(position + Vector3{0.0f, kSelectLift, 0.0f}));
  }
}

Vector3 Piece::KeptOnScreen(Vector3 position) const {
  const Camera* camera = Camera::main();
  const float scale = heldScale_ > 0.0f ? heldScale_ : transform().localScale().x;
  if (camera == nullptr || blockObjs.empty() || scale <= 0.0f) return position;
  // The lift carries a piece held over the board's top rows above the view. Only that edge is
  // kept: the pointer itself keeps the piece near the other edges, and a piece dragged off to
  // the side or down is the player taking it back.
  float top = blockObjs[0]->transform().localPosition().y;
  for (const BlockObj* block : blockObjs)
    top = std::max(top, block->transform().localPosition().y);
  // At the held scale (what a piece being picked up grows to), half a block above the highest
  // block centre.
  top = (top + 0.5f * BoardGeometry::kPieceBlockPitch) * scale;
  const Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const Vector3 b = camera->ScreenToWorldPoint({0.0f, static_cast<float>(Screen::height()), 0.0f});
  const float viewTop = std::max(a.y, b.y) - kScreenMargin;
  if (position.y + top > viewTop) position.y = viewTop - top;
  return position;
}

void Piece::Update() {
  if (isUpdate && !isClone) TrackBoard();
  // The slot becomes the touch target once the piece has come to rest in it, and stops being
  // one when the piece leaves.
  if (!isClone && AtRestInSlot() != slotTouchTarget_) FitColliderToBlocks();
}

void Piece::WithdrawPreview() {
  for (BlockBoard* cell : prevBlocksOnBoard)
    HidePreviewCell(*cell);
  ClearHighlights();
  prevBlocksOnBoard.clear();
  CanPlacePiece = false;
}

void Piece::ClearHighlights() {
  for (BlockBoard* cell : blocksOnBoardHightLight)
    cell->VisibleHightLight(false);
  blocksOnBoardHightLight.clear();
}

void Piece::TrackBoard() {
  const BoardContainer* board = CurrentBoard();
  if (board == nullptr) return;
  const std::vector<BlockBoard*>& cells = board->GetBlocks();

  // Drawn as it would land on the row under its row 0. Off the board, where it cannot land (row
  // 0 holds a block), it keeps the shape of the nearest edge row instead of changing at every
  // row's height on its way there.
  if (board->oddRowShift != 0.0f) {
    const int row = std::clamp(board->RowNearest(transform().position().y), 0,
                               std::max(0, board->GetWidth() - 1));
    const int parity = ((row % 2) + 2) % 2;
    if (parity != rowParity_) LayOutRows(parity);
  }

  blockPositions_.clear();
  for (const BlockObj* block : blockObjs)
    blockPositions_.push_back(WorldXY(*block));

  // 1. A preview stays while any block is still near its previewed cell.
  bool keep = false;
  const size_t previewed = std::min(prevBlocksOnBoard.size(), blockPositions_.size());
  for (size_t i = 0; i < previewed && !keep; ++i) {
    keep = DistanceSq(blockPositions_[i], WorldXY(*prevBlocksOnBoard[i])) <
           kKeepPreviewDistance * kKeepPreviewDistance;
  }
  if (!keep) WithdrawPreview();

  // 2. Match every block with the cells that would take it.
  board->GetCellWorldPositions(cellPositions_);
  acceptingCells_.clear();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->CanPlace()) acceptingCells_.push_back(static_cast<int>(i));
  }
  currentBlocksOnBoard.clear();
  for (size_t b = 0; b < blockObjs.size(); ++b) {
    for (const int index : acceptingCells_) {
      if (DistanceSq(cellPositions_[static_cast<size_t>(index)], blockPositions_[b]) <=
          kMatchDistanceSq) {
        BlockBoard* cell = cells[static_cast<size_t>(index)];
        cell->SetBlockObj(blockObjs[b]);
        currentBlocksOnBoard.push_back(cell);
      }
    }
  }
  // 3-4. One cell per block, or no new landing place this frame.
  if (currentBlocksOnBoard.size() > blockObjs.size()) FindBlockBetterPlace();
  if (currentBlocksOnBoard.size() != blockObjs.size()) return;

  // 5. Move the preview.
  for (BlockBoard* cell : prevBlocksOnBoard)
    HidePreviewCell(*cell);
  prevBlocksOnBoard.clear();
  for (BlockBoard* cell : currentBlocksOnBoard) {
    if (!Contains(prevBlocksOnBoard, cell)) prevBlocksOnBoard.push_back(cell);
  }

  // 6. The landing rule.
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  bool allowed = prevBlocksOnBoard.size() == blockObjs.size();
  if (game != nullptr && game->PlayingTutorial()) {
    const IPlacementGuide* tutorial = IPlacementGuide::Find();
    allowed = tutorial == nullptr || tutorial->CanPlacePiece(currentBlocksOnBoard);
  }
  if (!allowed) {
    CanPlacePiece = false;
    return;
  }

  // 7-8. Show the preview and the lines it would complete.
  ClearHighlights();
  for (size_t k = 0; k < prevBlocksOnBoard.size(); ++k) {
    BlockBoard& cell = *prevBlocksOnBoard[k];
    cell.VisibleBlock(true);
    cell.PlaceBlock(false, k < blockObjs.size() ? blockObjs[k]->GetBlockData() : nullptr);
    cell.EnterGrid();
    FullBlockY(cell, false);
    FullBlockX(cell, false);
  }
  for (BlockBoard* cell : blocksOnBoardHightLight) {
    cell->VisibleHightLight(!Contains(prevBlocksOnBoard, cell));
  }
  CanPlacePiece = true;
}

void Piece::FindBlockBetterPlace() {
  if (currentBlocksOnBoard.size() <= blockObjs.size()) return;
  scratch_.clear();
  for (const BlockObj* block : blockObjs) {
    const Vector2 at = WorldXY(*block);
    float best = 99.0f;
    BlockBoard* nearest = nullptr;
    for (BlockBoard* cell : currentBlocksOnBoard) {
      if (Contains(scratch_, cell)) continue;
      const float distance = Vector2::Distance(WorldXY(*cell), at);
      if (distance < best) {  // strictly nearer: the first in list order wins a tie
        best = distance;
        nearest = cell;
      }
    }
    if (nearest != nullptr) scratch_.push_back(nearest);
  }
  currentBlocksOnBoard.swap(scratch_);
}

bool Piece::FullBlockY(BlockBoard& blockBoard, bool place) {
  (void)place;
  const PlayingManager* playing = PlayingManager::Instance();
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  if (playing == nullptr || game == nullptr) return false;
  const int n = game->BoardSide();
  for (int i = 0; i < n; ++i) {
    const BlockBoard* entry = playing->GetGrid(blockBoard.x, i);
    if (entry == nullptr || entry->CanDestroy()) return false;
  }
  for (int i = 0; i < n; ++i) {
    BlockBoard* entry = playing->GetGrid(blockBoard.x, i);
    if (!Contains(blocksOnBoardHightLight, entry)) blocksOnBoardHightLight.push_back(entry);
  }
  return true;
}

bool Piece::FullBlockX(BlockBoard& blockBoard, bool place) {
  (void)place;
  const PlayingManager* playing = PlayingManager::Instance();
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  if (playing == nullptr || game == nullptr) return false;
  const int n = game->BoardSide();
  for (int i = 0; i < n; ++i) {
    const BlockBoard* entry = playing->GetGrid(i, blockBoard.y);
    if (entry == nullptr || entry->CanDestroy()) return false;
  }
  for (int i = 0; i < n; ++i) {
    BlockBoard* entry = playing->GetGrid(i, blockBoard.y);
    if (!Contains(blocksOnBoardHightLight, entry)) blocksOnBoardHightLight.push_back(entry);
  }
  return true;
}

// ---- placing ---------------------------------------------------------------------------------

void Piece::PlacePiece() {
  PlayingManager* playing = PlayingManager::Instance();
  if (playing != nullptr) playing->LastPiecePosition = transform().position();
  if (ActiveBooster() == BoosterType::PIECE_ROTATION) {
    if (IBoosterUse* boosters = IBoosterUse::Find()) {
      boosters->UseBoosterComplete(BoosterType::PIECE_ROTATION);
    }
  }
  PlaySound("block_place");
  ClearHighlights();
  currentBlocksOnBoard = prevBlocksOnBoard;
  for (size_t k = 0; k < currentBlocksOnBoard.size(); ++k) {
    BlockBoard& cell = *currentBlocksOnBoard[k];
    cell.PlaceBlock(true, k < blockObjs.size() ? blockObjs[k]->GetBlockData() : nullptr);
    cell.EnterGrid();
    FullBlockY(cell, true);
    FullBlockX(cell, true);
    transform().SetLocalPosition({});
  }
  for (BlockBoard* cell : blocksOnBoardHightLight) {
    cell->VisibleHightLight(!Contains(currentBlocksOnBoard, cell));
  }
  // The move is one commit: its points, the board as it will be after its lines, the tray with
  // its next piece, and whatever its lines will pay.
  PreferencesBatch batch;
  if (IPlacementObserver* game = IPlacementObserver::Find()) game->PiecePlaced(Score());
  if (pieceCheckPlaceBoard != nullptr) pieceCheckPlaceBoard->VisibleObj(false);
  VisibleObj(false);
  RotateImageObj = nullptr;
  const bool destroy = !blocksOnBoardHightLight.empty();
  if (PieceManager* tray = PieceManager::Instance()) tray->PlacePieceSuccess(*this, destroy);
  if (playing != nullptr) {
    playing->SaveMove(blocksOnBoardHightLight);
    playing->DestroyBlock(blocksOnBoardHightLight, true);
  }
}

// ---- small operations ------------------------------------------------------------------------

void Piece::VisibleObj(bool visible) {
  gameObject().SetActive(visible);
}

void Piece::VisibleBlocks(bool visible) {
  for (BlockObj* block : blockObjs)
    block->gameObject().SetActive(visible);
}

void Piece::SetLocalScale(float scale) {
  transform().SetLocalScale({scale, scale, scale});
}

BlockDataRef Piece::RegisterBlockNormal() {
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  BlockGroup* group = game != nullptr ? game->BlockCatalogue() : nullptr;
  if (group == nullptr) return std::make_shared<BlockData>();
  BoardType type = BoardType::Classic_10x10;
  if (game->PlayedMode() != GameMode::CHALLENGE && game->ChosenLevel() != nullptr) {
    type = game->ChosenLevel()->boardType;
  }
  const std::vector<Block*>& kinds = group->GetBlocksNormal(type);
  if (kinds.empty()) return std::make_shared<BlockData>();
  const Block* kind = kinds[static_cast<size_t>(Random::Range(0, static_cast<int>(kinds.size())))];
  return std::make_shared<BlockData>(kind->id);
}

BoardContainer* Piece::CurrentBoard() const {
  if (const PlayingManager* playing = PlayingManager::InstanceIfExists()) {
    if (BoardContainer* board = playing->GetCurrentBoard()) return board;
  }
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  return game != nullptr ? game->PlayedBoard() : nullptr;
}

}  // namespace quadrille
