/*
 * Carries a special or iced block from its record, through the hits of line clears, to its goal.
 * Setup lays the ice on and picks the goal; Destroy then spends each hit on the ice while there is
 * some, and on the block itself once there is none. BlockDataAfterDestroy and ForecastDestroy
 * answer beforehand what the next hit will do, so their branches must stay in step with Destroy.
 * Goals and their screen elements are looked up through the scene's host, and without a host the
 * lookups give null.
 */
#include "playfield/BlockTarget.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "levels/CollectTarget.h"
#include "levels/FreezeStatus.h"
#include "levels/TargetCollectEffect.h"
#include "levels/TargetUI.h"
#include "playfield/BlockTargetHost.h"
#include "playfield/GoalForecast.h"
#include "presentation/AssetManager.h"

namespace quadrille {
namespace {

// Each layer of ice breaks with the same burst picture.
constexpr int kIceBrokenImage = 1;

std::shared_ptr<Target> GoalOf(int id) {
  const IBlockTargetHost* host = IBlockTargetHost::Find();
  return host != nullptr ? host->FindGoal(id) : nullptr;
}

TargetUI* ElementOf(int id) {
  const IBlockTargetHost* host = IBlockTargetHost::Find();
  return host != nullptr ? host->FindGoalElement(id) : nullptr;
}

// A list too short for the ice state gives null; the status action is created all the same.
GameObject* StatusLook(const std::vector<GameObject*>& looks, size_t index) {
  return index < looks.size() ? looks[index] : nullptr;
}

}  // namespace

bool BlockTarget::CollectLevel() {
  const IBlockTargetHost* host = IBlockTargetHost::Find();
  return host != nullptr && host->PlayedTargetType() == TargetType::COLLECT;
}

void BlockTarget::Setup(BlockDataRef data, const std::vector<GameObject*>& looks) {
  isBlockDestroy = false;
  blockData = std::move(data);
  statusObjs = looks;
  // The ice comes before the goal lookup because HasBlockStatus sees only what RegisterStatus has
  // built. In the other order the choice of goal would rest on the previous record's ice.
  RegisterStatus();
  target = nullptr;
  if (!blockData) return;
  target = GoalOf(HasBlockStatus() ? ConstValue::WOOD_OBSTAIN_TARGET_ID : blockData->id);
}

void BlockTarget::RegisterStatus() {
  // Dropping the old action first means that a NORMAL or null record ends with no ice, whatever
  // was there before.
  blockStatusAction.reset();
  if (!blockData) return;
  switch (blockData->blockStatus) {
    case BlockStatusType::HALF_FREEZE:
      blockStatusAction =
          std::make_unique<FreezeStatus>(1, kIceBrokenImage, StatusLook(statusObjs, 0), blockData);
      break;
    case BlockStatusType::FULL_FREEZE:
      blockStatusAction =
          std::make_unique<FreezeStatus>(2, kIceBrokenImage, StatusLook(statusObjs, 1), blockData);
      break;
    case BlockStatusType::NORMAL:
      break;
  }
}

void BlockTarget::TargetOwnKind() {
  target = blockData ? GoalOf(blockData->id) : nullptr;
}

// The lift is added to whatever order each renderer has, so pick-up and drop must alternate: two
// pick-ups followed by one drop would leave the renderers one lift too high.
void BlockTarget::SetSelect(bool selected) {
  const int lift =
      selected ? ConstValue::SORTING_ORDER_SELECTED : -ConstValue::SORTING_ORDER_SELECTED;
  for (SpriteRenderer* renderer : blockSortingOrder) {
    if (renderer != nullptr) renderer->sortingOrder += lift;
  }
}

void BlockTarget::UpdatePlaceBlock() {
  // The cast of a null target gives null, so a block without a goal changes no count.
  auto* collect = dynamic_cast<CollectTarget*>(target.get());
  if (collect != nullptr && CollectLevel()) collect->numCollectOnPiece -= 1;
}

void BlockTarget::Destroy(Transform& cell) {
  if (blockStatusAction != nullptr && blockStatusAction->HasBlockStatus()) {
    blockStatusAction->DestroyBlock(cell);
    blockStatusAction->Dispose();
    if (!blockStatusAction->HasBlockStatus()) {
      // Freed from the ice: that counts where the level shows an ice goal.
      if (TargetUI* element = ElementOf(ConstValue::WOOD_OBSTAIN_TARGET_ID)) {
        // The ice goal is credited before UpdateStatusRemove, which moves the block on to its own
        // kind's goal; afterwards target would no longer be the ice goal.
        if (target != nullptr) target->UpdateTarget(1);
        element->UpdateTarget();
      }
      blockStatusAction.reset();
      UpdateStatusRemove();
    }
    RegisterStatus();  // two layers become one
    // A hit taken by the ice ends here without setting isBlockDestroy, so even a block just freed
    // needs one more hit to go.
    return;
  }
  isBlockDestroy = true;
  DestroyLastBlock(cell);
}

void BlockTarget::DestroyLastBlock(Transform& cell) {
  if (CollectLevel() && target != nullptr) target->UpdateTarget(1);
  if (AssetManager* assets = AssetManager::Instance()) {
    const SpriteRenderer* image = CompleteImage();
    assets->ShowEffectDestroyBlock(transform().position(),
                                   image != nullptr ? image->sprite : nullptr);
  }
  FlyToGoal(cell);
  gameObject().SetActive(false);
}

SpriteRenderer* BlockTarget::CompleteImage() {
  // The renderer found is kept, so the component is looked up again only while none has been
  // found.
  if (blockImageComplete == nullptr) blockImageComplete = GetComponent<SpriteRenderer>();
  return blockImageComplete;
}

void BlockTarget::FlyToGoal(Transform& cell) {
  AssetManager* assets = AssetManager::Instance();
  auto* effect = dynamic_cast<TargetCollectEffect*>(
      assets != nullptr ? assets->RegisterTargetCollectEffect() : nullptr);
  if (effect == nullptr || !blockData) return;
  const Vector3 from = cell.position();
  // Only x and y come from the cell; the effect keeps its own z.
  effect->transform().SetPosition({from.x, from.y, effect->transform().position().z});
  const SpriteRenderer* image = CompleteImage();
  TargetUI* element = ElementOf(blockData->id);
  effect->Active(image != nullptr ? image->sprite : nullptr,
                 element != nullptr ? &element->transform() : nullptr);
}

BlockDataRef BlockTarget::BlockDataAfterDestroy() const {
  if (blockStatusAction == nullptr || !blockStatusAction->HasBlockStatus() || !blockData) {
    return nullptr;
  }
  // The change is made on a copy, so the live record keeps its ice until the hit really lands. Two
  // layers left give HALF_FREEZE and one gives NORMAL.
  auto after = std::make_shared<BlockData>(*blockData);
  after->blockStatus =
      blockStatusAction->LayersLeft() >= 2 ? BlockStatusType::HALF_FREEZE : BlockStatusType::NORMAL;
  return after;
}

void BlockTarget::ForecastDestroy(GoalForecast& forecast) const {
  if (blockStatusAction != nullptr && blockStatusAction->HasBlockStatus()) {
    // Only the hit on the last layer counts, and only with an ice goal element on screen, as in
    // Destroy. With two layers left nothing is added.
    if (blockStatusAction->LayersLeft() == 1 &&
        ElementOf(ConstValue::WOOD_OBSTAIN_TARGET_ID) != nullptr) {
      forecast.Add(target.get(), 1, 0);
    }
    return;
  }
  ForecastLastBlock(forecast);
}

void BlockTarget::ForecastLastBlock(GoalForecast& forecast) const {
  if (CollectLevel()) forecast.Add(target.get(), 1, 0);
}

}  // namespace quadrille
