// One cell of a board. It shows the empty slot, the block it holds (placed, or previewed at half
// alpha while a dragged piece would land here), a highlight when its line is about to go and a
// fade at game over, and it writes its own entry of the occupancy grid while it shows a block.
// Special blocks and iced blocks hang their behaviour on the cell through one of four action
// slots.
#pragma once

#include <vector>

#include "core/MonoHandler.h"
#include "levels/LevelData.h"

namespace quadrille {

class BlockObj;
class BlockTarget;
class GameObject;
class SpriteRenderer;
class Transform;
struct Block;
struct Sprite;

class BlockBoard : public MonoHandler {
 public:
  // A preview shows the block at this alpha; a cell at or below kPlaceableAlpha still accepts a
  // block, so a still piece keeps its preview from frame to frame.
  static constexpr float kPreviewAlpha = 0.5f;
  static constexpr float kPlaceableAlpha = 0.6f;

  // Scene links.
  SpriteRenderer* block = nullptr;            // the block image; shown = occupied
  SpriteRenderer* blockHightLight = nullptr;  // the highlight overlay
  GameObject* fadeObj = nullptr;              // the game-over shade
  Transform* highLightPoint = nullptr;        // first child; nudged while highlighted
  std::vector<GameObject*> statusObjs;        // ice visuals handed to the status action
  std::vector<GameObject*> targetsActionObj;  // 0 star, 1 magnet, 2 colour, 3 block status
  int blockIndex = 0;
  int x = 0;  // grid coordinates, by the layout rule of BoardContainer
  int y = 0;
  SpriteRenderer* blockEmpty = nullptr;  // the empty-slot picture, the cell's own renderer
  // Hexagonal cells show the hexagonal picture of a kind when the kind has one.
  bool hexagonalLook = false;

  // State.
  const Sprite* emptySpriteOrigin_ = nullptr;  // the empty picture while lifted; null otherwise
  Block* blockTarget = nullptr;                // the catalogue kind of the block in the cell
  BlockDataRef blockData;                      // null while the cell is empty
  BlockTarget* blockTargetAction = nullptr;
  std::vector<BlockTarget*> targetsAction;  // filled once from targetsActionObj

  // The block image is hidden, or no more opaque than a preview.
  bool CanPlace() const;
  // The block image is hidden: the cell is empty.
  bool CanDestroy() const;
  const BlockDataRef& GetBlockData() const { return blockData; }
  // The piece block that last matched this cell during a drag.
  BlockObj* GetBlockObj() const { return blockObj_; }
  void SetBlockObj(BlockObj* value) { blockObj_ = value; }

  // Shows a level's block in the cell (or empties it, for a null record).
  void Setup(BlockDataRef data);
  // place false: preview (half alpha); true: place for good. A given record becomes the cell's.
  void PlaceBlock(bool place, BlockDataRef data);
  // Removes the block, or lets its special action decide.
  void DestroyBlock();
  // The record DestroyBlock will leave in the cell (null: empty), known before it runs.
  BlockDataRef BlockDataAfterDestroy() const;
  void VisibleBlock(bool visible);
  void VisibleHightLight(bool visible);
  void VisibileFadeObj(bool visible);
  void SetBlockImage(const Sprite* sprite);
  void Reset();
  void RegisterTargetAction();
  // Lifts the cell's images above the tutorial's dimmed overlay (true) or puts them back.
  // Lifts the cell above the tutorial's darkening (true) or lowers it again (false). A lifted
  // empty cell also lights up in the highlight's shape, so the cells a step asks for stand out
  // on a board whose empty cells are nearly as dark as the darkening itself.
  void SetLayer(bool tutorial);
  // The special action in force when its record's id is id, else null.
  BlockTarget* FindBlockTargetAction(int id) const;

  // The occupancy grid entry of this cell: set to this cell, or cleared.
  void EnterGrid();
  void ClearGrid();

 private:
  Transform* HighLightPoint();
  SpriteRenderer* BlockEmpty();
  void FillTargetsAction();
  void HideTargetsActionObj();
  const Sprite* ImageOf(const Block* kind) const;

  BlockObj* blockObj_ = nullptr;
  bool targetsActionFilled_ = false;
};

}  // namespace quadrille
