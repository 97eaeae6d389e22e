// The behaviour a special block (star, colour block, magnet) or an iced block hangs on a board
// cell or a piece block. Cells and piece blocks hold one component of this kind per action slot
// and call it through this interface. No kind in this game implements it, so the slots hold none.
#pragma once

#include <vector>

#include "core/ConstValue.h"
#include "core/MonoHandler.h"
#include "levels/LevelData.h"

namespace quadrille {

class GameObject;
class Transform;

class BlockTarget : public MonoHandler {
 public:
  // The action slots of a cell's or a piece block's targetsActionObj (and targetsAction): one
  // per special block, and on cells one more for the ice states.
  static constexpr int kStarSlot = 0;
  static constexpr int kMagnetSlot = 1;
  static constexpr int kColorSlot = 2;
  static constexpr int kStatusSlot = 3;
  // The action slot of a special block's id; -1 for every other id.
  static constexpr int SlotOf(int blockId) {
    if (blockId == ConstValue::STAR_TARGET_ID) return kStarSlot;
    if (blockId == ConstValue::COLOR_TARGET_ID) return kColorSlot;
    if (blockId == ConstValue::MAGNET_TARGET_ID) return kMagnetSlot;
    return -1;
  }

  // Takes the block's record and the visuals of its ice states.
  virtual void Setup(BlockDataRef data, const std::vector<GameObject*>& statusObjs) = 0;
  // The cell lets go of the block: back to the resting look.
  virtual void Reset() = 0;
  // A piece was placed on the block's cell.
  virtual void UpdatePlaceBlock() = 0;
  // The block's line is destroyed; the action decides whether the block goes (IsBlockDestroy)
  // or stays with a changed record (one ice layer less, ...).
  virtual void Destroy(Transform& cell) = 0;
  // What the cell will hold once Destroy has run, without running it: null when the block will
  // go. A move is saved as the board will be after its lines, before they are destroyed.
  virtual BlockDataRef BlockDataAfterDestroy() const { return nullptr; }
  // The piece carrying the block is picked up (true) or dropped (false).
  virtual void SetSelect(bool selected) = 0;
  // Colour blocks: whether the block shows its goal colour. Other kinds: false.
  virtual bool IsColorCorrect() const { return false; }

  bool IsBlockDestroy() const { return isBlockDestroy; }
  void SetGridPosition(int gridX, int gridY) {
    x = gridX;
    y = gridY;
  }

  BlockDataRef blockData;
  int x = -1;
  int y = -1;

 protected:
  bool isBlockDestroy = true;
};

}  // namespace quadrille
