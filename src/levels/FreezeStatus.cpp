/*
 * Shows the ice and, at each hit, plays a burst at the cell, takes off one layer and writes the
 * state left into the block's shared record.
 */
#include "levels/FreezeStatus.h"

#include "core/MyExtensions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectObj.h"

namespace quadrille {
namespace {

// The ice burst is drawn in front of the board plane.
constexpr float kEffectZ = -2.0f;

}  // namespace

FreezeStatus::FreezeStatus(int layers, int brokenImageIndex, GameObject* look, BlockDataRef data)
    : numFreezeDestroy(layers),
      freezeObj(look),
      blockData(std::move(data)),
      blockBrokenIndex(brokenImageIndex) {
  MyExtensions::SetActive(freezeObj, true);
}

void FreezeStatus::DestroyBlock(Transform& target) {
  if (EffectManager* effects = EffectManager::Instance()) {
    if (EffectObj* burst = effects->RegisterEffectDestroyBlockStatus()) {
      const Vector3 at = target.position();
      burst->transform().SetPosition({at.x, at.y, kEffectZ});
      burst->Play();
    }
  }
  // The count before the hit picks the status: 2 gives HALF_FREEZE and 1 gives NORMAL. A missing
  // effect manager or burst skips only the visuals; the layer still goes.
  const int before = numFreezeDestroy;
  numFreezeDestroy -= 1;
  if (blockData) {
    blockData->blockStatus = before == 2 ? BlockStatusType::HALF_FREEZE : BlockStatusType::NORMAL;
  }
}

void FreezeStatus::Dispose() {
  MyExtensions::SetActive(freezeObj, false);
}

}  // namespace quadrille
