// The colour block: it shows its goal colour (right) or not (wrong) and changes after every
// settled placement, on the board and in the tray alike. Collected while right it counts; taken
// while wrong it counts nothing and another colour block is owed on a later piece. The two
// states differ in shape as well as colour: a tick and a cross.
#pragma once

#include "playfield/BlockTarget.h"

namespace quadrille {

class Canvas;
class SpriteRenderer;

class TargetColorAction : public BlockTarget {
 public:
  // The change sweeps the rainbow over the block in this time.
  static constexpr float kChangeDuration = 0.5f;

  // Scene links: the picture of the state, the rainbow band of the change, and a drawing layer
  // of its own (lifted while the piece is held) when the scene gives one.
  SpriteRenderer* blockColor = nullptr;
  SpriteRenderer* spriteRainBow = nullptr;
  Canvas* colorCanvas = nullptr;

  float localPositionY = 0.0f;  // the rainbow's rest height above the block's middle

  // A board block takes the state of the blocks laid out with it; a piece block draws its own.
  void Setup(BlockDataRef data, const std::vector<GameObject*>& statusObjs) override;
  void SetSelect(bool selected) override;
  void Reset() override;
  void UpdateStatusRemove() override { TargetOwnKind(); }
  void DestroyLastBlock(Transform& cell) override;
  bool IsColorCorrect() const override { return isColorCorrect; }
  bool GetIsColorCorrect() const { return isColorCorrect; }
  // Right becomes wrong and wrong right.
  void UpdateBlockTargetColor();
  void AnimationChangeColor();
  bool IsSubscribed() const { return subscribed_; }

 protected:
  void ForecastLastBlock(GoalForecast& forecast) const override;

 private:
  void ShowState();

  bool isColorCorrect = true;
  bool subscribed_ = false;  // hears the colour switch
  bool listening_ = false;   // has added itself to the event (once: events keep their callbacks)
  float restY_ = 0.0f;
  bool restKnown_ = false;
};

}  // namespace quadrille
