/*
 * Flips a block between a right and a wrong state that decides what its collection is worth. Setup
 * picks the first state and joins the host's colour switch; each switch then inverts
 * isColorCorrect at once, while the picture follows when the rainbow sweep ends. A block destroyed
 * in mid-sweep is therefore judged by the new state, not by the picture still on view.
 */
#include "playfield/TargetColorAction.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "levels/CollectTarget.h"
#include "playfield/BlockTargetHost.h"
#include "playfield/GoalForecast.h"
#include "presentation/AssetManager.h"

namespace quadrille {

void TargetColorAction::Setup(BlockDataRef data, const std::vector<GameObject*>& looks) {
  BlockTarget::Setup(std::move(data), looks);
  // The rest height is read once: a later Setup may find the band part-way through a sweep or at
  // its far end, and that height would shift every sweep after it.
  if (spriteRainBow != nullptr && !restKnown_) {
    restY_ = spriteRainBow->transform().localPosition().y;
    restKnown_ = true;
  }
  localPositionY = restY_;
  isColorCorrect = Random::Range(0, 2) == 1;
  IBlockTargetHost* host = IBlockTargetHost::Find();
  if (blockData && host != nullptr) isColorCorrect = host->ColorTargetState();
  AnimationChangeColor();
  ShowState();
  subscribed_ = true;
  // The callback stays in the event after Reset, which only lowers subscribed_. A second
  // registration would flip the state twice per switch and so cancel the change.
  if (!listening_ && host != nullptr) {
    listening_ = true;
    host->ColorSwitch() += [this] {
      if (subscribed_) UpdateBlockTargetColor();
    };
  }
}

void TargetColorAction::UpdateBlockTargetColor() {
  isColorCorrect = !isColorCorrect;
  AnimationChangeColor();
}

void TargetColorAction::AnimationChangeColor() {
  if (spriteRainBow == nullptr) {
    ShowState();
    return;
  }
  Transform& band = spriteRainBow->transform();
  // The running sweep must stop before the band returns to its start. From a rest height of 1.5
  // the new one goes down to -1.5.
  Tweens::Kill(band);
  Vector3 rest = band.localPosition();
  rest.y = localPositionY;
  band.SetLocalPosition(rest);
  spriteRainBow->gameObject().SetActive(true);
  Tweens::MoveLocalY(band, -localPositionY, kChangeDuration).OnComplete([this] {
    spriteRainBow->gameObject().SetActive(false);
    ShowState();
  });
}

void TargetColorAction::ShowState() {
  const AssetManager* assets = AssetManager::Instance();
  if (blockColor == nullptr || assets == nullptr) return;
  const size_t index = isColorCorrect ? 0 : 1;
  if (index < assets->imagesTargetColor.size()) {
    blockColor->sprite = assets->imagesTargetColor[index];
  }
}

void TargetColorAction::SetSelect(bool selected) {
  if (colorCanvas == nullptr) return;
  // The shift is relative, so each selection needs one matching deselection or the layer drifts.
  colorCanvas->sortingOrder +=
      selected ? ConstValue::SORTING_ORDER_SELECTED : -ConstValue::SORTING_ORDER_SELECTED;
}

void TargetColorAction::Reset() {
  subscribed_ = false;
  BlockTarget::Reset();
}

void TargetColorAction::DestroyLastBlock(Transform& cell) {
  if (isColorCorrect) {
    FlyToGoal(cell);
    if (target != nullptr) target->UpdateTarget(1);
  } else if (auto* collect = dynamic_cast<CollectTarget*>(target.get())) {
    // Taken in the wrong colour: another one is owed on a piece.
    collect->numCollectOnPiece += 1;
  }
  subscribed_ = false;
  gameObject().SetActive(false);
}

// Mirrors DestroyLastBlock without changing the goal: right adds 1 and 0, wrong adds 0 and 1, and
// only for a CollectTarget. Change both together.
void TargetColorAction::ForecastLastBlock(GoalForecast& forecast) const {
  if (isColorCorrect) {
    forecast.Add(target.get(), 1, 0);
  } else if (dynamic_cast<const CollectTarget*>(target.get()) != nullptr) {
    forecast.Add(target.get(), 0, 1);
  }
}

}  // namespace quadrille
