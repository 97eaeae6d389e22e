// The play keys' cursor: it stands on a tray piece, Left and Right step between the pieces of
// the tray, Confirm picks the piece up onto the board, the arrows then move it cell by cell
// (the preview and the lit lines follow as they follow the pointer), Confirm drops it and Back
// puts it back in its slot. Rotate turns the tray piece under the cursor while the rotation
// booster is active. The focus navigator hands it the keys whenever no button has the focus
// and draws its frame around the piece it stands on.
#pragma once

#include "core/MonoHandler.h"
#include "engine/IKeyCursor.h"

namespace quadrille {

class BlockBoard;
class Piece;
class PlayingManager;

class PieceCursor : public MonoHandler, public IKeyCursor {
 public:
  // The tray slot the cursor stands on; -1 when the tray has no piece.
  int slot() const { return slot_; }
  // The cell the held piece's first block is over (kept from move to move); null before the
  // first pick-up of a game.
  BlockBoard* cell() const { return cell_; }
  // The keys hold a piece.
  bool Holding() const override;
  // The piece the cursor frames: the held one, else the one in its slot; null when none.
  Piece* CursorPiece() const;

  bool WantsKeys() const override;
  void MoveCursor(int dx, int dy, bool fromController) override;
  void ConfirmCursor(bool fromController) override;
  void RotateCursor() override;
  bool BackCursor() override;
  void ControllerRemoved() override;
  bool CursorFrame(Rect& world) const override;

 protected:
  // Registers with the focus navigator and hears when games start and end.
  void Awake() override;
  void OnDestroy() override;
  // Keeps the held piece over its cell while it grows to the board's size, and the cursor on a
  // piece of the tray as pieces leave it.
  void Update() override;

 private:
  PlayingManager* Playing() const;
  Piece* SlotPiece(int slot) const;
  // The nearest slot from `from` (itself first) that holds a piece, looking in step's
  // direction first; -1 when the tray is empty.
  int OccupiedSlotFrom(int from, int step) const;
  // The board's cell nearest its middle: where a first pick-up lands.
  BlockBoard* MiddleCell() const;
  // The nearest cell of the board in play in a direction from the cursor's cell; null when the
  // board ends there.
  BlockBoard* CellToward(int dx, int dy) const;
  bool OnBoardInPlay(const BlockBoard* cell) const;
  // Puts the held piece so that its first block lies over the cursor's cell.
  void PlaceHeldPiece();

  bool inGame_ = false;
  int slot_ = 0;
  BlockBoard* cell_ = nullptr;
  bool heldByController_ = false;
  float heldSince_ = 0.0f;
};

}  // namespace quadrille
