/*
 * Turns key steps into a change of tray slot or a move of the held piece across the board, while
 * PlayingManager does the actual pick-up, drop and put-back. Which of the two applies is not
 * stored here: Holding() asks PlayingManager afresh, so the keys return to the tray however the
 * piece was let go. While a piece is held, cell_ decides where it lies, and PlaceHeldPiece derives
 * the piece's position from it after a step and in Update. ConfirmCursor therefore settles cell_
 * before it asks for the pick-up.
 */
#include "playfield/PieceCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"
#include "ui/PopupManager.h"

namespace quadrille {
namespace {

// A step of the board cursor goes to the nearest cell ahead: one lying at least this share of a
// cell ahead, no further to the side than this many times as far as ahead, and sideways
// distance counting this much more than distance ahead. On the hexagonal board's offset rows
// the cell up or down lies half a cell to the side.
constexpr float kLeastAhead = 0.3f;
constexpr float kMostSideways = 1.2f;
constexpr float kSidewaysWeight = 2.0f;

// While a picked-up piece grows to the board's size its blocks do not yet sit on the cells; a
// landing place found meanwhile would be kept once found. It is looked for only once the
// growth (and one frame) is over.
constexpr float kGrowthFrame = 1.0f / 60.0f;

}  // namespace

void PieceCursor::Awake() {
  engine().focusNavigator().SetCursor(this);
  IPlayFieldHost* game = IPlayFieldHost::Find();
  if (game == nullptr) return;
  game->GameStarted() += [this] {
    inGame_ = true;
    slot_ = 0;
    cell_ = nullptr;  // the board may be another one
    heldByController_ = false;
  };
  game->GameLeft() += [this] { inGame_ = false; };
}

void PieceCursor::OnDestroy() {
  engine().focusNavigator().ClearCursor(this);
}

PlayingManager* PieceCursor::Playing() const {
  return PlayingManager::InstanceIfExists();
}

// True only with a PlayingManager and a selected piece, so code behind this test uses both without
// checking for null again.
bool PieceCursor::Holding() const {
  const PlayingManager* playing = Playing();
  return playing != nullptr && playing->HeldByKeys() && playing->selectedPiece != nullptr;
}

// Out-of-range slots read as empty, which lets the searches probe past either end of the tray. An
// inactive piece counts as empty too.
Piece* PieceCursor::SlotPiece(int slot) const {
  PieceManager* tray = PieceManager::InstanceIfExists();
  if (tray == nullptr || slot < 0 || slot >= PieceManager::kSlots) return nullptr;
  Piece* piece = tray->GetPiecesInGame()[static_cast<size_t>(slot)];
  return piece != nullptr && piece->gameObject().activeInHierarchy() ? piece : nullptr;
}

Piece* PieceCursor::CursorPiece() const {
  if (Holding()) return Playing()->selectedPiece;
  return SlotPiece(slot_);
}

// Looks outward in pairs: from 1 with step +1 it probes 1, then 2 and 0, then 3 and -1, and so on.
int PieceCursor::OccupiedSlotFrom(int from, int step) const {
  for (int distance = 0; distance < PieceManager::kSlots; ++distance) {
    for (int s : {from + step * distance, from - step * distance}) {
      if (SlotPiece(s) != nullptr) return s;
    }
  }
  return -1;
}

bool PieceCursor::WantsKeys() const {
  const PlayingManager* playing = Playing();
  // CanClickPiece is tested ahead of Holding(), so while it is off the keys are refused even with
  // a piece in hand.
  if (!inGame_ || playing == nullptr || !playing->CanClickPiece) return false;
  if (PopupManager::IsPopupOpen()) return false;
  // The pointer holds or presses: the keys wait.
  return Holding() || !playing->IsDrag;
}

bool PieceCursor::OnBoardInPlay(const BlockBoard* cell) const {
  const PlayingManager* playing = Playing();
  const BoardContainer* board = playing != nullptr ? playing->GetCurrentBoard() : nullptr;
  if (cell == nullptr || board == nullptr || !cell->gameObject().activeInHierarchy()) return false;
  const std::vector<BlockBoard*>& cells = board->GetBlocks();
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

BlockBoard* PieceCursor::MiddleCell() const {
  const PlayingManager* playing = Playing();
  const BoardContainer* board = playing != nullptr ? playing->GetCurrentBoard() : nullptr;
  if (board == nullptr) return nullptr;
  Vector3 sum;
  int count = 0;
  for (BlockBoard* cell : board->GetBlocks()) {
    if (!cell->gameObject().activeInHierarchy()) continue;
    sum = sum + cell->transform().position();
    ++count;
  }
  if (count == 0) return nullptr;
  // The average may fall between cells or in a gap, so the second pass finds the real cell nearest
  // to it. For cells at x = 0, 1, 2 and 3 the middle is 1.5, and of the two equally near cells the
  // one listed first wins.
  const Vector3 middle = sum * (1.0f / static_cast<float>(count));
  BlockBoard* nearest = nullptr;
  float best = 0.0f;
  for (BlockBoard* cell : board->GetBlocks()) {
    if (!cell->gameObject().activeInHierarchy()) continue;
    const float d = Vector3::Distance(cell->transform().position(), middle);
    if (nearest == nullptr || d < best) {
      nearest = cell;
      best = d;
    }
  }
  return nearest;
}

BlockBoard* PieceCursor::CellToward(int dx, int dy) const {
  const PlayingManager* playing = Playing();
  const BoardContainer* board = playing != nullptr ? playing->GetCurrentBoard() : nullptr;
  if (board == nullptr || cell_ == nullptr) return nullptr;
  const Vector3 from = cell_->transform().position();
  // Positions here are in world units, so the pitch is scaled by the cell's world scale before
  // distances are measured against it.
  const float pitch = BoardGeometry::kCellPitch * std::fabs(cell_->transform().lossyScale().x);
  const float dirX = static_cast<float>(dx);
  const float dirY = static_cast<float>(dy);
  BlockBoard* best = nullptr;
  float bestScore = 0.0f;
  for (BlockBoard* cell : board->GetBlocks()) {
    if (cell == cell_ || !cell->gameObject().activeInHierarchy()) continue;
    const Vector3 offset = cell->transform().position() - from;
    const float ahead = offset.x * dirX + offset.y * dirY;
    const float sideways = std::fabs(offset.x * dirY - offset.y * dirX);
    // Cells behind the cursor have a negative ahead and drop out here as well.
    if (ahead < kLeastAhead * pitch || sideways > kMostSideways * ahead) continue;
    // In units of one pitch, a cell 1 ahead and 0.5 aside scores 1 + 2 * 0.5 = 2, while a diagonal
    // one, 1 ahead and 1 aside, scores 3 and loses even to a straight cell 2 ahead.
    const float score = ahead + kSidewaysWeight * sideways;
    if (best == nullptr || score < bestScore) {
      best = cell;
      bestScore = score;
    }
  }
  return best;
}

void PieceCursor::PlaceHeldPiece() {
  if (!Holding() || cell_ == nullptr) return;
  Piece& piece = *Playing()->selectedPiece;
  if (piece.GetBlockObjs().empty()) return;
  const Vector3 block = piece.GetBlockObjs().front()->transform().position();
  const Vector3 at = piece.transform().position();
  // The first block's offset from the piece's origin is measured on each call because it changes
  // as the piece grows. With the block at x = 5, the piece at 4 and the cell at 10, the piece goes
  // to 9 and its block to 10.
  const Vector3 target = cell_->transform().position() - (block - at);
  piece.transform().SetPosition(Vector3(target.x, target.y, at.z));
}

void PieceCursor::MoveCursor(int dx, int dy, bool) {
  if (Holding()) {
    BlockBoard* next = CellToward(dx, dy);
    if (next == nullptr) return;
    cell_ = next;
    PlaceHeldPiece();
    // The landing place is looked for afresh where the piece now is.
    Playing()->selectedPiece->WithdrawPreview();
    return;
  }
  // Besides having no meaning in the tray, a step of 0 would keep the loop below on an empty slot
  // forever. The loop skips gaps and does not wrap, so at the last piece the cursor stays put.
  if (dx == 0) return;
  for (int s = slot_ + dx; s >= 0 && s < PieceManager::kSlots; s += dx) {
    if (SlotPiece(s) != nullptr) {
      slot_ = s;
      return;
    }
  }
}

void PieceCursor::ConfirmCursor(bool fromController) {
  PlayingManager* playing = Playing();
  if (playing == nullptr) return;
  if (Holding()) {
    playing->DropWithKeys();
    return;
  }
  Piece* piece = SlotPiece(slot_);
  if (piece == nullptr) return;
  // The cell of the last pick-up is used again as long as it is still an active cell of the
  // current board.
  if (!OnBoardInPlay(cell_)) cell_ = MiddleCell();
  // The cell is tested first, so no piece is picked up without a place to lie over.
  if (cell_ == nullptr || !playing->PickUpWithKeys(*piece)) return;
  heldByController_ = fromController;
  heldSince_ = Time::time();
  PlaceHeldPiece();
  piece->WithdrawPreview();
}

void PieceCursor::RotateCursor() {
  PlayingManager* playing = Playing();
  Piece* piece = SlotPiece(slot_);
  if (playing != nullptr && piece != nullptr && !Holding()) playing->RotateWithKeys(*piece);
}

bool PieceCursor::BackCursor() {
  if (!Holding()) return false;
  Playing()->PutBackWithKeys();
  return true;
}

void PieceCursor::ControllerRemoved() {
  // heldByController_ keeps its value after a drop, so it counts only together with Holding(). A
  // piece picked up by other keys stays in hand.
  if (Holding() && heldByController_) Playing()->PutBackWithKeys();
}

bool PieceCursor::CursorFrame(Rect& world) const {
  const Piece* piece = CursorPiece();
  if (piece == nullptr || piece->GetBlockObjs().empty()) return false;
  // Block positions are centres, so the frame reaches half a block further on each side: centres
  // at 0 and 1 with a half of 0.5 give -0.5 to 1.5, a width of 2.
  const float half =
      0.5f * BoardGeometry::kPieceBlockPitch * std::fabs(piece->transform().lossyScale().x);
  bool first = true;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const BlockObj* block : piece->GetBlockObjs()) {
    const Vector3 p = block->transform().position();
    minX = first ? p.x - half : std::min(minX, p.x - half);
    minY = first ? p.y - half : std::min(minY, p.y - half);
    maxX = first ? p.x + half : std::max(maxX, p.x + half);
    maxY = first ? p.y + half : std::max(maxY, p.y + half);
    first = false;
  }
  world = Rect(minX, minY, maxX - minX, maxY - minY);
  return true;
}

void PieceCursor::Update() {
  if (Holding()) {
    PlaceHeldPiece();
    // heldSince_ is set at pick-up, so previews are withdrawn only during the growth; afterwards a
    // found landing place is left alone.
    if (Time::time() - heldSince_ <= Piece::kSelectDuration + kGrowthFrame) {
      Playing()->selectedPiece->WithdrawPreview();
    }
    return;
  }
  if (SlotPiece(slot_) == nullptr) {
    const int occupied = OccupiedSlotFrom(slot_, +1);
    // With an empty tray slot_ keeps its value, and the search starts there again on the next
    // frame.
    if (occupied >= 0) slot_ = occupied;
  }
}

}  // namespace quadrille
