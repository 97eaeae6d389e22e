// A status laid over a block (ice, in this game): it absorbs the hits of line clears one at a
// time before the block itself can go, and says which goal a block under it serves.
#pragma once

namespace quadrille {

class Transform;

class IBlockStatusAction {
 public:
  virtual ~IBlockStatusAction() = default;

  virtual void Start() = 0;
  // One hit by a line clear of the cell at target: one layer less.
  virtual void DestroyBlock(Transform& target) = 0;
  // Layers are left.
  virtual bool HasBlockStatus() const = 0;
  // Hides the status's look.
  virtual void Dispose() = 0;
  virtual int GetBlockBrokenImageIndex() const = 0;
  virtual int GetBlockTargetID() const = 0;
  // How many hits it still takes.
  virtual int LayersLeft() const = 0;
};

}  // namespace quadrille
