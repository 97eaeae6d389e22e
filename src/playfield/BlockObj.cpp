/*
 * Runs one block of a draggable piece: its 3D and 2D looks, its special action, and its scale and
 * sorting while selected. Setup prepares the object for each new record and captures the fade
 * renderer and resting scale the first time, which later scaling relies on. SetSelected then swaps
 * the looks, lifts the sorting orders and starts the scale tween, and undoes all three when called
 * with false. The action comes from slots filled once from the linked objects.
 */
#include "playfield/BlockObj.h"

#include <string>

#include "core/ConstValue.h"
#include "core/MyExtensions.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "playfield/Block.h"
#include "playfield/BlockTarget.h"
#include "playfield/BoardGeometry.h"
#include "playfield/PlacementObserver.h"
#include "playfield/PlayFieldHost.h"

namespace quadrille {
namespace {

// The icons of a special block are drawn with the block, so they are lifted with it.
void LiftIcons(Transform* container, int lift) {
  // The icons are raised by a difference, not set to one order, so they keep their order among
  // themselves. The search is asked to include inactive ones too.
  if (container == nullptr) return;
  std::vector<SpriteRenderer*> icons;
  container->gameObject().GetComponentsInChildren<SpriteRenderer>(icons, true);
  for (SpriteRenderer* icon : icons)
    icon->sortingOrder += lift;
}

}  // namespace

// More than a getter: while the colour slot's action is in force, each call also reports that
// action's IsColorCorrect to the placement observer, if there is one. The size test guards the
// index before the slot is read.
const BlockDataRef& BlockObj::GetBlockData() {
  if (blockTargetAction != nullptr && targetsAction.size() > BlockTarget::kColorSlot &&
      blockTargetAction == targetsAction[BlockTarget::kColorSlot]) {
    if (IPlacementObserver* observer = IPlacementObserver::Find()) {
      observer->ColorTargetShown(blockTargetAction->IsColorCorrect());
    }
  }
  return blockData;
}

void BlockObj::Setup(BlockDataRef data, const Sprite* blockNormalImage) {
  for (GameObject* object : targetsActionObj)
    MyExtensions::SetActive(object, false);
  if (block3D != nullptr) sortingOrder = block3D->sortingOrder;
  blockData = std::move(data);
  // Cleared before the lookup, so a null record or an id the catalogue lacks leaves the block
  // without an action instead of with the previous one.
  blockTargetAction = nullptr;
  if (blockData) {
    const IPlayFieldHost* game = IPlayFieldHost::Find();
    if (game == nullptr || game->CatalogueBlock(blockData->id) == nullptr) {
      Log::Error("Set Target To Block Failed .Check Data  Game " + std::to_string(blockData->id));
    } else {
      RegisterTargetAction();
    }
  }
  // Done on the first Setup only. A later one may find the object in mid-tween, and reading the
  // scale then would make a passing size the resting size.
  if (!isTrigger) {
    isTrigger = true;
    fadeImage = fade != nullptr ? fade->GetComponent<SpriteRenderer>() : nullptr;
    if (fadeImage != nullptr) fadeImage->sortingOrder = sortingOrder + 1;
    originScale = transform().localScale().x;
  }
  VisibleBlock3DImage(true);
  MyExtensions::SetActive(fade, false);
  // The tween has to stop before the scale is set, or it would go on overwriting the resting
  // scale.
  Tweens::Kill(transform());
  SetUniformScale(originScale);
  SetBlockImage(blockNormalImage);
}

void BlockObj::RegisterTargetAction() {
  FillTargetsAction();
  if (!blockData || blockData->id < 0) return;
  const IPlayFieldHost* game = IPlayFieldHost::Find();
  const Block* kind = game != nullptr ? game->CatalogueBlock(blockData->id) : nullptr;
  // Only target kinds get an action here; a normal kind with a status gets none on a piece, unlike
  // in BlockBoard.
  if (kind == nullptr || kind->blockType != BlockType::BLOCK_TARGET) return;

  const int slot = BlockTarget::SlotOf(blockData->id);
  if (slot < 0 || slot >= static_cast<int>(targetsActionObj.size())) return;
  blockTargetAction = targetsAction[static_cast<size_t>(slot)];
  MyExtensions::SetActive(targetsActionObj[static_cast<size_t>(slot)], true);
  // The colour action is set up at once, with no record and no status objects, and its canvas is
  // given its own sorting. Other slots are merely activated.
  if (slot == BlockTarget::kColorSlot && blockTargetAction != nullptr) {
    blockTargetAction->Setup(nullptr, {});
    blockColorTarget = blockTargetAction->gameObject().GetComponentInChildren<Canvas>(true);
    if (blockColorTarget != nullptr) {
      blockColorTarget->pixelPerfect = true;
      blockColorTarget->overrideSorting = true;
    }
  }
}

void BlockObj::VisibleShadow(bool visible) {
  MyExtensions::SetActive(shadowObj, visible);
}

void BlockObj::SetBlockImage(const Sprite* image) {
  if (block3D != nullptr) block3D->sprite = image;
  if (block2D != nullptr) block2D->sprite = image;
}

void BlockObj::VisibleBlockMove(bool visible) {
  MyExtensions::SetActive(fade, visible);
}

// The lift is added and later subtracted, so calls must alternate: selecting twice raises the
// orders twice, and one deselect takes back only half.
void BlockObj::SetSelected(bool selected) {
  const int lift =
      selected ? ConstValue::SORTING_ORDER_SELECTED : -ConstValue::SORTING_ORDER_SELECTED;
  if (block3D != nullptr) block3D->sortingOrder += lift;
  if (block2D != nullptr) block2D->sortingOrder += lift;
  LiftIcons(targetContainer, lift);
  if (blockTargetAction != nullptr) blockTargetAction->SetSelect(selected);
  // A selected block shows its 2D look, a resting one its 3D look; the icon container moves to the
  // position that belongs to the look.
  VisibleBlock3DImage(!selected);
  AnimationScale(selected);
}

// Sets absolute orders, unlike SetSelected. With sorting 10 the line-destroy look gets 11, and so
// does the fade when block3D exists. The icons and the sortingOrder field are not touched.
void BlockObj::SetSortingOrder(int sorting) {
  if (block3D != nullptr) block3D->sortingOrder = sorting;
  if (block2D != nullptr) block2D->sortingOrder = sorting;
  if (blockDestroyLine != nullptr) blockDestroyLine->sortingOrder = sorting + 1;
  if (fadeImage != nullptr && block3D != nullptr)
    fadeImage->sortingOrder = block3D->sortingOrder + 1;
}

void BlockObj::AnimationScale(bool select) {
  // originScale is read by the first Setup, so that must have run before a deselect.
  const float to = select ? kSelectedScale : originScale;
  Tweens::Scale(transform(), {to, to, to}, kScaleDuration);
}

void BlockObj::VisibleBlock3DImage(bool visible) {
  if (block3D != nullptr) block3D->gameObject().SetActive(visible);
  if (block2D != nullptr) block2D->gameObject().SetActive(!visible);
  if (targetContainer != nullptr) {
    targetContainer->SetLocalPosition(visible ? positionTargetBlock3D : positionTargetBlock2D);
  }
}

void BlockObj::SetHexagonalLook(bool hexagonal) {
  if (hexagonal == hexagonalLook_) return;
  hexagonalLook_ = hexagonal;
  // The looks are drawn square at their x scale; the hexagonal pictures are taller than wide.
  const float squeeze = hexagonal ? BoardGeometry::kHexSpriteHeightScale : 1.0f;
  SpriteRenderer* shadow =
      shadowObj != nullptr ? shadowObj->GetComponent<SpriteRenderer>() : nullptr;
  // fadeImage is null until the first Setup, so the fade takes part only in switches made after
  // it.
  for (SpriteRenderer* look : {block3D, block2D, blockDestroyLine, fadeImage, shadow}) {
    if (look == nullptr) continue;
    Vector3 scale = look->transform().localScale();
    // Height is derived from the x scale, not from the current y, so repeated switches do not add
    // up: with x at 0.8, returning to square gives y 0.8 again.
    scale.y = scale.x * squeeze;
    look->transform().SetLocalScale(scale);
  }
  auto swap = [hexagonal](SpriteRenderer* renderer, const Sprite* hex, const Sprite*& square) {
    if (renderer == nullptr) return;
    // The picture found at the first switch is remembered as the square one; it is also used when
    // there is no hexagonal picture.
    if (square == nullptr) square = renderer->sprite;
    renderer->sprite = hexagonal && hex != nullptr ? hex : square;
  };
  swap(fadeImage, fadeHexSprite, squareFadeSprite_);
  swap(shadow, shadowHexSprite, squareShadowSprite_);
}

void BlockObj::Update() {
  // Checked each frame, so a canvas that has lost overrideSorting since RegisterTargetAction gets
  // both settings back.
  if (blockColorTarget != nullptr && !blockColorTarget->overrideSorting) {
    blockColorTarget->pixelPerfect = true;
    blockColorTarget->overrideSorting = true;
  }
}

void BlockObj::FillTargetsAction() {
  // Filled once; while no objects are linked the list stays empty and a later call tries again.
  // Null entries keep indexes equal to slots.
  if (!targetsAction.empty() || targetsActionObj.empty()) return;
  for (GameObject* object : targetsActionObj) {
    targetsAction.push_back(object != nullptr ? object->GetComponent<BlockTarget>() : nullptr);
  }
}

void BlockObj::SetUniformScale(float scale) {
  transform().SetLocalScale({scale, scale, scale});
}

}  // namespace quadrille
