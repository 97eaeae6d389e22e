/*
 * Keeps one cell's picture, block record, special action and occupancy entry in step as blocks are
 * set up, previewed, placed and destroyed. Setup clears the cell, looks the record's id up through
 * the play field host, enters the grid and registers an action; PlaceBlock does the same for a
 * dragged piece but leaves showing the image and entering the grid to its caller. DestroyBlock
 * lets a registered action decide whether the block goes or stays with a changed record. Hiding
 * the block through VisibleBlock is what drops the record and the action, so the order of calls
 * around it matters.
 */
#include "playfield/BlockBoard.h"

#include <algorithm>
#include <cmath>

#include "core/MyExtensions.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "playfield/Block.h"
#include "playfield/BlockTarget.h"
#include "playfield/PlayFieldHost.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"

namespace quadrille {
namespace {

// How far the highlighted cell's contents are nudged: a small drop towards the lower right that
// reads as the block being pressed into the board.
constexpr Vector3 kHighlightOffset{0.1f, -0.12f, 0.0f};
// A lifted tutorial cell: a soft glow bright enough to read as "put it here" under the darkening.
constexpr Color kLiftedCellColor{0.62f, 0.76f, 1.0f, 0.6f};

// Tests the renderer object's own active flag; a missing renderer counts as hidden, so a cell
// without a block image reads as empty.
bool Shown(const SpriteRenderer* renderer) {
  return renderer != nullptr && renderer->gameObject().activeSelf();
}

// Scales a sorting order, never going below floor. With factor 4 and floor 5 an order of 5 becomes
// 20, and factor 0.25 brings it back to 5; an order of 3 goes to 12 and returns as 5.
int LayerOrder(int order, float factor, int floor) {
  return static_cast<int>(std::floor(std::max(static_cast<float>(floor), order * factor)));
}

}  // namespace

// A preview at alpha 0.5 passes the 0.6 limit, while a placed block at alpha 1 does not.
// CanDestroy differs for the preview: its image is shown, so there the answer is false.
bool BlockBoard::CanPlace() const {
  return !Shown(block) || block->color.a <= kPlaceableAlpha;
}

bool BlockBoard::CanDestroy() const {
  return !Shown(block);
}

void BlockBoard::Setup(BlockDataRef data) {
  // Must come before the record is stored, because Reset hides the block and that sets blockData
  // to null. The record is taken by value, so passing the cell's own blockData survives this.
  Reset();
  blockData = std::move(data);
  if (!blockData) return;
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  blockTarget = game != nullptr ? game->CatalogueBlock(blockData->id) : nullptr;
  // An unknown or negative id leaves the cell empty; it keeps the record so saving writes it
  // back unchanged.
  if (blockTarget == nullptr) return;
  EnterGrid();
  // The picture comes from the host's RandomNormalBlock and not from blockTarget. game cannot be
  // null here, since blockTarget was found through it.
  SetBlockImage(ImageOf(game->RandomNormalBlock()));
  if (block != nullptr) block->gameObject().SetActive(true);
  RegisterTargetAction();
}

void BlockBoard::PlaceBlock(bool place, BlockDataRef data) {
  if (data) blockData = std::move(data);
  if (block == nullptr) return;
  // A preview changes the alpha and nothing else, but a record passed with it has already replaced
  // the cell's own above.
  if (!place) {
    block->color = block->color.WithAlpha(kPreviewAlpha);
    return;
  }
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  SetBlockImage(ImageOf(game != nullptr ? game->RandomNormalBlock() : nullptr));
  RegisterTargetAction();
  // Back to full alpha after a preview's 0.5; otherwise CanPlace would go on accepting blocks
  // here.
  block->color = Color::White();
  if (blockTargetAction != nullptr) blockTargetAction->UpdatePlaceBlock();
}

void BlockBoard::DestroyBlock() {
  if (blockTargetAction != nullptr) {
    // Destroy runs first, and IsBlockDestroy is asked afterwards for its outcome.
    blockTargetAction->Destroy(transform());
    if (blockTargetAction->IsBlockDestroy()) {
      // Cleared before VisibleBlock(false), which would otherwise call Reset on the action that
      // has just been destroyed.
      blockTargetAction = nullptr;
      ClearGrid();
      VisibleBlock(false);
    } else {
      // The block stays, with whatever the action made of its record (one ice layer less ...).
      blockData = blockTargetAction->blockData;
    }
  } else {
    // A hidden or merely previewed block gets no effect and leaves the grid entry alone.
    if (!CanPlace()) {
      if (AssetManager* assets = AssetManager::Instance()) {
        assets->ShowEffectDestroyBlock(transform().position(), block->sprite);
      }
      ClearGrid();
    }
    VisibleBlock(false);
    blockData = nullptr;
  }
  VisibleHightLight(false);
}

BlockDataRef BlockBoard::BlockDataAfterDestroy() const {
  return blockTargetAction != nullptr ? blockTargetAction->BlockDataAfterDestroy() : nullptr;
}

// Showing just activates the image. Hiding also drops the record, the action and the highlight,
// but not the grid entry, which ClearGrid must clear separately.
void BlockBoard::VisibleBlock(bool visible) {
  if (block != nullptr) block->gameObject().SetActive(visible);
  if (visible) return;
  HideTargetsActionObj();
  blockData = nullptr;
  if (blockTargetAction != nullptr) blockTargetAction->Reset();
  blockTargetAction = nullptr;
  VisibleHightLight(false);
}

void BlockBoard::VisibleHightLight(bool visible) {
  if (Transform* point = HighLightPoint()) {
    // Switching off returns the point to its local origin, so its resting position has to be zero.
    point->SetLocalPosition(visible ? kHighlightOffset : Vector3{});
  }
  if (blockHightLight != nullptr) blockHightLight->gameObject().SetActive(visible);
}

void BlockBoard::VisibileFadeObj(bool visible) {
  MyExtensions::SetActive(fadeObj, visible);
}

void BlockBoard::SetBlockImage(const Sprite* sprite) {
  if (block != nullptr) block->sprite = sprite;
}

void BlockBoard::Reset() {
  if (Transform* point = HighLightPoint()) point->SetLocalPosition({});
  blockTarget = nullptr;
  for (GameObject* status : statusObjs)
    MyExtensions::SetActive(status, false);
  HideTargetsActionObj();
  VisibleBlock(false);
  if (block != nullptr) block->color = Color::White();
}

// Picks the action from the record: a BLOCK_TARGET kind uses the slot of its id, a normal kind
// with a status other than NORMAL uses the status slot. An early return leaves blockTargetAction
// as it was; clearing it is the work of VisibleBlock(false).
void BlockBoard::RegisterTargetAction() {
  FillTargetsAction();
  HideTargetsActionObj();
  if (!blockData || blockData->id < 0) return;
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  const Block* kind = game != nullptr ? game->CatalogueBlock(blockData->id) : nullptr;
  if (kind == nullptr) return;

  if (kind->blockType == BlockType::BLOCK_TARGET) {
    const int slot = BlockTarget::SlotOf(blockData->id);
    // targetsAction is filled with one entry per targetsActionObj, so this one check covers both
    // lists.
    if (slot < 0 || slot >= static_cast<int>(targetsActionObj.size())) return;
    blockTargetAction = targetsAction[static_cast<size_t>(slot)];
    MyExtensions::SetActive(targetsActionObj[static_cast<size_t>(slot)], true);
    if (blockTargetAction != nullptr) {
      blockTargetAction->SetGridPosition(x, y);
      blockTargetAction->Setup(blockData, statusObjs);
    }
    return;
  }
  if (kind->blockType == BlockType::BLOCK_NORMAL &&
      blockData->blockStatus != BlockStatusType::NORMAL &&
      BlockTarget::kStatusSlot < static_cast<int>(targetsAction.size())) {
    blockTargetAction = targetsAction[BlockTarget::kStatusSlot];
    if (blockTargetAction != nullptr) {
      blockTargetAction->Setup(blockData, statusObjs);
      blockTargetAction->SetGridPosition(x, y);
    }
  }
}

// The orders are multiplied, not stored, so lifts and lowerings must alternate: two lifts in a row
// would take a block from 5 to 80.
void BlockBoard::SetLayer(bool tutorial) {
  if (block != nullptr) {
    block->sortingOrder = LayerOrder(block->sortingOrder, tutorial ? 4.0f : 0.25f, 5);
  }
  if (SpriteRenderer* empty = BlockEmpty()) {
    empty->sortingOrder = LayerOrder(empty->sortingOrder, tutorial ? 5.0f : 0.2f, 4);
    // A non-null emptySpriteOrigin_ marks the cell as lit, so a repeated lift cannot save the
    // highlight's picture as the original.
    if (tutorial && emptySpriteOrigin_ == nullptr && blockHightLight != nullptr &&
        blockHightLight->sprite != nullptr) {
      emptySpriteOrigin_ = empty->sprite;
      empty->sprite = blockHightLight->sprite;
      empty->color = kLiftedCellColor;
    } else if (!tutorial && emptySpriteOrigin_ != nullptr) {
      empty->sprite = emptySpriteOrigin_;
      empty->color = Color::White();
      emptySpriteOrigin_ = nullptr;
    }
  }
}

BlockTarget* BlockBoard::FindBlockTargetAction(int id) const {
  if (blockTargetAction != nullptr && blockData && blockData->id == id) return blockTargetAction;
  return nullptr;
}

void BlockBoard::EnterGrid() {
  if (PlayingManager* playing = PlayingManager::Instance()) playing->SetGrid(x, y, this);
}

void BlockBoard::ClearGrid() {
  if (PlayingManager* playing = PlayingManager::Instance()) playing->SetGrid(x, y, nullptr);
}

Transform* BlockBoard::HighLightPoint() {
  // Never the cell itself: cells do not move.
  if (highLightPoint == nullptr && transform().childCount() > 0) {
    highLightPoint = transform().GetChild(0);
  }
  return highLightPoint;
}

SpriteRenderer* BlockBoard::BlockEmpty() {
  if (blockEmpty == nullptr) blockEmpty = GetComponent<SpriteRenderer>();
  return blockEmpty;
}

void BlockBoard::FillTargetsAction() {
  // Runs once, so targetsActionObj must be complete before the first registration.
  if (targetsActionFilled_) return;
  targetsActionFilled_ = true;
  targetsAction.clear();
  for (GameObject* object : targetsActionObj) {
    // A missing object or component still adds a null entry, which keeps each index equal to its
    // slot number.
    targetsAction.push_back(object != nullptr ? object->GetComponent<BlockTarget>() : nullptr);
  }
}

void BlockBoard::HideTargetsActionObj() {
  for (GameObject* object : targetsActionObj)
    MyExtensions::SetActive(object, false);
}

const Sprite* BlockBoard::ImageOf(const Block* kind) const {
  // The look is read when the picture is chosen, so hexagonalLook must be set before Setup or
  // PlaceBlock.
  return kind != nullptr ? kind->GetBlockImage(hexagonalLook) : nullptr;
}

}  // namespace quadrille
