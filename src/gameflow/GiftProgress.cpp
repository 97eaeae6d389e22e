#include "gameflow/GiftProgress.h"

#include <string>
#include <utility>

#include "core/MyExtensions.h"
#include "engine/Image.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Timer.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "gameflow/Wallet.h"
#include "presentation/BoxGift.h"

namespace quadrille {
namespace {

// A gift box's gold leaves it this long after it starts opening.
constexpr float kBoxRewardDelay = 0.6f;
// The bar's smooth fill reaches its target in this many frames, after this wait.
constexpr float kSliderSteps = 20.0f;
constexpr float kSliderWaitBegin = 0.02f;

}  // namespace

GiftProgress::GiftProgress(Component& owner, DataInGame& record, Wallet& wallet,
                           std::function<void()> save)
    : owner_(owner), record_(record), wallet_(wallet), save_(std::move(save)) {}

void GiftProgress::LayoutProgressReward() {
  if (blocksLineDestroyReward.empty() || progressEarnReward == nullptr) return;
  RectTransform* bar = progressEarnReward->rectTransform();
  if (bar == nullptr) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
  const float width = bar->rect().width;
  const float last = static_cast<float>(blocksLineDestroyReward.back());
  RefeshProgressReward(false, nullptr);
  for (size_t i = 0; i < blocksLineDestroyReward.size() && i < boxGifts.size(); ++i) {
    BoxGift* box = boxGifts[i];
    if (box == nullptr) continue;
    if (record_.progressReward >= blocksLineDestroyReward[i]) box->ReceivedBonus();
    if (RectTransform* rect = box->GetRectT()) {
      const float x = width / last * static_cast<float>(blocksLineDestroyReward[i]);
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
  }
}

void GiftProgress::RefeshProgressReward(bool animation,
                                        std::function<void()> callBackProgressComplete) {
  if (blocksLineDestroyReward.empty()) return;
  const float fill = static_cast<float>(record_.progressReward) /
                     static_cast<float>(blocksLineDestroyReward.back());
  if (progressEarnReward == nullptr) {
    // Nothing to draw: the steps that follow the bar still run.
    if (animation && callBackProgressComplete) callBackProgressComplete();
    return;
  }
  if (!animation) {
    progressEarnReward->fillAmount = fill;
    return;
  }
  const float step = (fill - progressEarnReward->fillAmount) / kSliderSteps;
  owner_.StartRoutine(GameManager::AnimationProgressSlider(
      progressEarnReward, fill, step, std::move(callBackProgressComplete), kSliderWaitBegin));
}

void GiftProgress::UpdateProgressReward(int totalLine) {
  record_.progressReward = MyExtensions::SaturatingAdd(record_.progressReward, totalLine);
  // Saved by the box that opens, or by the next save of the record.
  RefeshProgressReward(true, [this] { OpenRewardBox(); });
}

void GiftProgress::OpenRewardBox() {
  const int count = static_cast<int>(blocksLineDestroyReward.size());
  int index = -1;
  for (int i = record_.rewardIndex + 1; i < count; ++i) {
    if (record_.progressReward >= blocksLineDestroyReward[static_cast<size_t>(i)]) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  // One box a move: a second threshold passed by the same move opens after the next one.
  record_.rewardIndex = index;
  BoxGift* box =
      static_cast<size_t>(index) < boxGifts.size() ? boxGifts[static_cast<size_t>(index)] : nullptr;
  if (box != nullptr) box->PlayAnimation(BoxGift::kOpenBoxClip);
  const bool cycleEnds = index == count - 1;
  Timer::Schedule(owner_, kBoxRewardDelay, [this, index, box, cycleEnds] {
    const size_t i = static_cast<size_t>(index);
    if (i < GOLD_REWARD_BOX_GIFTS.size()) {
      Transform* point = box != nullptr ? box->GetRewardPoint() : nullptr;
      const Vector3 from = point != nullptr ? point->position() : Vector3();
      wallet_.EarnRewardGold(GOLD_REWARD_BOX_GIFTS[i], from, 3);
    } else {
      Log::Error("Gift box " + std::to_string(index) + " has no gold set");
    }
    // With the last box paid the lids close for the next round.
    if (cycleEnds) {
      for (BoxGift* gift : boxGifts) {
        if (gift != nullptr) gift->Stop();
      }
    }
  });
  if (cycleEnds) {
    // Lines counted past the last box are dropped.
    record_.progressReward = 0;
    record_.rewardIndex = -1;
    if (progressEarnReward != nullptr) progressEarnReward->fillAmount = 0.0f;
  }
  save_();
}

void GiftProgress::ResetWhenPastTheEnd() {
  if (!blocksLineDestroyReward.empty() &&
      record_.progressReward >= blocksLineDestroyReward.back()) {
    ResetProgressReward();
  }
}

void GiftProgress::ResetProgressReward() {
  record_.progressReward = 0;
  record_.rewardIndex = -1;
  if (progressEarnReward != nullptr) progressEarnReward->fillAmount = 0.0f;
  for (BoxGift* box : boxGifts) {
    if (box != nullptr) box->Stop();
  }
  save_();
}

}  // namespace quadrille
