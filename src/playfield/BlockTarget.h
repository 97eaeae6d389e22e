// The behaviour a special block (star, colour block, magnet) or an iced block hangs on a board
// cell or a piece block. Cells and piece blocks hold one component of this kind per action slot
// and call it through this base: it keeps the block's record, its ice (a status action) and the
// goal it reports to, takes the hits of line clears and, on the last one, reports the block
// collected and sends its icon flying to the goal's element.
#pragma once

#include <memory>
#include <vector>

#include "core/ConstValue.h"
#include "core/MonoHandler.h"
#include "levels/IBlockStatusAction.h"
#include "levels/LevelData.h"

namespace quadrille {

class GameObject;
class SpriteRenderer;
class Target;
class Transform;
struct GoalForecast;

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

  // Scene links: the picture that flies to the goal (the object's own renderer when unset), and
  // the renderers lifted while a piece carrying the block is held.
  SpriteRenderer* blockImageComplete = nullptr;
  std::vector<SpriteRenderer*> blockSortingOrder;

  // Takes the block's record (none on a piece block) and the looks of its ice states (one
  // layer, two layers), lays the ice on and finds the goal it reports to: the ice goal while it
  // is frozen, else the goal of its own kind.
  virtual void Setup(BlockDataRef data, const std::vector<GameObject*>& statusObjs);
  // The piece carrying the block is picked up (true) or dropped (false).
  virtual void SetSelect(bool selected);
  // A piece was placed and this block landed: one block less to come on pieces.
  virtual void UpdatePlaceBlock();
  // The cell lets go of the block.
  virtual void Reset() {}
  // One hit by a line clear of the cell: an ice layer breaks (the last one counts for the ice
  // goal), or the block itself goes (IsBlockDestroy) and reports to its goal.
  virtual void Destroy(Transform& cell);
  // The ice is gone: the block reports to its own kind's goal from now on.
  virtual void UpdateStatusRemove() = 0;
  // The last hit; cell is where the collected icon starts.
  virtual void DestroyLastBlock(Transform& cell);

  // What the cell will hold once Destroy has run, without running it: null when the block will
  // go. A move is saved as the board will be after its lines, before they are destroyed.
  BlockDataRef BlockDataAfterDestroy() const;
  // What the next hit will do to the goals, without running it (for the same save).
  void ForecastDestroy(GoalForecast& forecast) const;
  // Colour blocks: whether the block shows its goal colour. Other kinds: false.
  virtual bool IsColorCorrect() const { return false; }

  bool IsBlockDestroy() const { return isBlockDestroy; }
  bool HasBlockStatus() const { return blockStatusAction != nullptr; }
  const BlockDataRef& GetBlockData() const { return blockData; }
  const std::shared_ptr<Target>& GetTarget() const { return target; }
  IBlockStatusAction* GetStatusAction() const { return blockStatusAction.get(); }
  void SetGridPosition(int gridX, int gridY) {
    x = gridX;
    y = gridY;
  }
  // Lays the ice of the record on: one layer or two, or none.
  void RegisterStatus();

  BlockDataRef blockData;
  std::vector<GameObject*> statusObjs;
  std::unique_ptr<IBlockStatusAction> blockStatusAction;
  std::shared_ptr<Target> target;
  int x = -1;
  int y = -1;

 protected:
  // The goal of the block's own kind, or null.
  void TargetOwnKind();
  // The goals a last hit changes: the block's own goal by one.
  virtual void ForecastLastBlock(GoalForecast& forecast) const;
  // The level's goals are collect goals.
  static bool CollectLevel();
  // Sends the picture of blockImageComplete from cell to the goal element of the block's kind.
  void FlyToGoal(Transform& cell);
  SpriteRenderer* CompleteImage();

  bool isBlockDestroy = true;
};

}  // namespace quadrille
