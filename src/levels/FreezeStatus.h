// Ice over a block, one or two layers. Each hit breaks a layer with a burst of ice, and the
// block's record follows (two layers -> one -> none), so a saved game keeps the layers left.
#pragma once

#include "levels/IBlockStatusAction.h"
#include "levels/LevelData.h"

namespace quadrille {

class GameObject;

class FreezeStatus : public IBlockStatusAction {
 public:
  // Shows freezeObj, the look of this many layers.
  FreezeStatus(int numFreezeDestroy, int brokenImageIndex, GameObject* freezeObj,
               BlockDataRef blockData);

  int numFreezeDestroy = 0;  // layers left
  GameObject* freezeObj = nullptr;
  BlockDataRef blockData;
  int blockBrokenIndex = 0;

  void Start() override {}
  void DestroyBlock(Transform& target) override;
  bool HasBlockStatus() const override { return numFreezeDestroy > 0; }
  void Dispose() override;
  int GetBlockBrokenImageIndex() const override { return blockBrokenIndex; }
  int GetBlockTargetID() const override { return blockData ? blockData->id : -1; }
  int LayersLeft() const override { return numFreezeDestroy; }
};

}  // namespace quadrille
