// One block of a piece: its raised look at rest and flat look while held, the shade shown when
// the piece fits nowhere, its shadow, its drawing order and the icon of a special block.
#pragma once

#include <vector>

#include "core/MonoHandler.h"
#include "engine/Vector3.h"
#include "levels/LevelData.h"

namespace quadrille {

class BlockTarget;
class Canvas;
class GameObject;
class SpriteRenderer;
class Transform;
struct Sprite;

class BlockObj : public MonoHandler {
 public:
  // The block's scale while its piece is held.
  static constexpr float kSelectedScale = 0.92f;
  static constexpr float kScaleDuration = 0.1f;

  // Scene links.
  SpriteRenderer* block3D = nullptr;           // raised look, at rest in the tray
  SpriteRenderer* block2D = nullptr;           // flat look, while held
  SpriteRenderer* blockDestroyLine = nullptr;  // overlay kept one order above the block
  GameObject* fade = nullptr;                  // shade: the piece fits nowhere
  GameObject* shadowObj = nullptr;
  Vector3 positionTargetBlock3D;  // targetContainer's local position with each look
  Vector3 positionTargetBlock2D;
  Transform* targetContainer = nullptr;       // holds the special-block icons
  std::vector<GameObject*> targetsActionObj;  // 0 star, 1 magnet, 2 colour

  // State.
  int sortingOrder = 0;      // the raised image's order at set-up
  float originScale = 1.0f;  // the block's own scale, taken at its first set-up
  std::vector<BlockTarget*> targetsAction;
  BlockDataRef blockData;
  BlockTarget* blockTargetAction = nullptr;
  std::vector<GameObject*> collectTargetObj;  // kept for the scene; unused in play
  bool isTrigger = false;                     // the first set-up has been done
  Canvas* blockColorTarget = nullptr;         // the colour action's canvas
  bool canMoveBlock = false;                  // kept for the scene; unused in play
  SpriteRenderer* fadeImage = nullptr;
  // The shade's and the shadow's pictures on the hexagonal board (the square ones are kept from
  // the scene).
  const Sprite* fadeHexSprite = nullptr;
  const Sprite* shadowHexSprite = nullptr;

  // The record; a colour block first reports whether it shows its goal colour.
  const BlockDataRef& GetBlockData();
  void Setup(BlockDataRef data, const Sprite* blockNormalImage);
  void VisibleShadow(bool visible);
  // Sets the raised image (and the flat one: our art draws one picture per colour).
  void SetBlockImage(const Sprite* image);
  // Shows (true) or hides (false) the shade of a piece that cannot move anywhere.
  void VisibleBlockMove(bool visible);
  void SetSelected(bool selected);
  void SetSortingOrder(int sorting);
  void AnimationScale(bool select);
  void VisibleBlock3DImage(bool visible);
  void RegisterTargetAction();
  // Draws the block as a cell of the hexagonal board draws its block: the picture squeezed to
  // the row pitch, and a hexagonal shade (true), or square (false).
  void SetHexagonalLook(bool hexagonal);
  bool IsHexagonalLook() const { return hexagonalLook_; }

 protected:
  // Keeps the colour canvas drawing on its own, pixel-perfect.
  void Update() override;

 private:
  void FillTargetsAction();
  void SetUniformScale(float scale);

  bool hexagonalLook_ = false;
  const Sprite* squareFadeSprite_ = nullptr;
  const Sprite* squareShadowSprite_ = nullptr;
};

}  // namespace quadrille
