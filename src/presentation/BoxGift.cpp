/*
 * Opens a gift box and closes it again by moving the lid between two reference poses.
 * PlayAnimation runs OpenBox as a routine, which animates lid and box together, then settles the
 * lid through ReceivedBonus and fires ActiveEffect. Stop undoes this and can interrupt it midway.
 */
#include "presentation/BoxGift.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

// The box gives a little jump as the lid flies off.
constexpr float kJumpScale = 1.15f;

void CopyPose(RectTransform& lid, const RectTransform& pose) {
  lid.transform().SetLocalEulerAngles(pose.transform().localEulerAngles());
  lid.SetAnchoredPosition(pose.anchoredPosition());
}

}  // namespace

RectTransform* BoxGift::GetRectT() {
  if (rectT_ == nullptr) rectT_ = GetComponent<RectTransform>();
  return rectT_;
}

void BoxGift::PlayAnimation(const std::string& animation) {
  if (animation != kOpenBoxClip) {
    Log::Warning("[BoxGift] No clip named " + animation);
    return;
  }
  // A box out of sight opens without its clip.
  if (!gameObject().activeInHierarchy()) {
    // This path only sets the lid open; the reward effect and its sound are left out.
    ReceivedBonus();
    return;
  }
  StartRoutine(OpenBox());
}

Routine BoxGift::OpenBox() {
  if (rectTHead != nullptr && rectTHeadReward != nullptr) {
    const Vector2 open = rectTHeadReward->anchoredPosition();
    const float tilt = rectTHeadReward->transform().localEulerAngles().z;
    // Position and tilt run in parallel over the whole clip, while the box grows in the first half
    // and shrinks in the second: with 0.3 s, 0.15 s each way.
    for (UIAnimation* step : {&UIAnimation::PositionX(*rectTHead, open.x, openDuration),
                              &UIAnimation::PositionY(*rectTHead, open.y, openDuration),
                              &UIAnimation::RotationZ(*rectTHead, tilt, openDuration)}) {
      step->style = UIAnimation::Style::EaseOut;
      step->Play();
    }
  }
  if (RectTransform* box = GetRectT()) {
    const float half = openDuration / 2;
    UIAnimation::ScaleX(*box, kJumpScale, half).Play();
    UIAnimation::ScaleY(*box, kJumpScale, half).Play();
    co_await WaitForSeconds{half};
    UIAnimation::ScaleX(*box, 1.0f, half).Play();
    UIAnimation::ScaleY(*box, 1.0f, half).Play();
    co_await WaitForSeconds{half};
  } else {
    // Without a rectangle there is no jump, but the wait still gives the lid its full time.
    co_await WaitForSeconds{openDuration};
  }
  // Snaps the lid to the exact open pose, whatever point the animations have reached.
  ReceivedBonus();
  ActiveEffect();
}

void BoxGift::StopLidAnimations() {
  if (rectTHead != nullptr) UIAnimation::DestroyAllAnimations(rectTHead->gameObject());
}

void BoxGift::Stop() {
  // Must come first: a waiting OpenBox would otherwise resume and open the lid again after the
  // reset.
  StopAllRoutines();
  StopLidAnimations();
  if (RectTransform* box = GetRectT()) box->transform().SetLocalScale(Vector3::One());
  if (rectTHead != nullptr && rectTHeadOrigin != nullptr) CopyPose(*rectTHead, *rectTHeadOrigin);
  if (effReward != nullptr) effReward->gameObject().SetActive(false);
}

void BoxGift::ReceivedBonus() {
  // The animations have to go before the pose is copied, or a running one would move the lid away
  // from it.
  StopLidAnimations();
  if (rectTHead != nullptr && rectTHeadReward != nullptr) CopyPose(*rectTHead, *rectTHeadReward);
}

void BoxGift::ActiveEffect() {
  if (effReward == nullptr) return;
  PlaySound("giftopen");
  effReward->gameObject().SetActive(true);
  // Placed anew at each opening, since the reward point may have moved with the layout since the
  // last one.
  if (effRewardPoint != nullptr) effReward->transform().SetPosition(effRewardPoint->position());
  effReward->Play();
}

}  // namespace quadrille
