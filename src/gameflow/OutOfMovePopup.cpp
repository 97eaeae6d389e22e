/*
 * Awake ties the three buttons to handlers that ignore clicks while the popup is animating or no
 * longer showing. An accepted video or purchase has the game manager deal new pieces, and a
 * refusal has it end the game after a short delay. Alongside this, the picture's beat is scheduled
 * on opening and stopped on hiding.
 */
#include "gameflow/OutOfMovePopup.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/GameManager.h"
#include "playfield/PlayingManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {}  // namespace

void OutOfMovePopup::Awake() {
  if (goldButton != nullptr) goldButton->onClick.AddListener([this] { OnEventGold(); });
  if (watchButton != nullptr) watchButton->onClick.AddListener([this] { OnEventWatchVideo(); });
  if (refuseButton != nullptr) refuseButton->onClick.AddListener([this] { OnEventGameOver(); });
}

void OutOfMovePopup::OnShowing(const PopupData&) {
  if (PlayingManager::Exists()) PlayingManager::Instance()->CanClickPiece = false;
  if (GameManager* game = GameManager::InstanceIfExists(); game != nullptr && goldText != nullptr) {
    goldText->SetText(std::to_string(game->GOLD_BUY_OUT_OF_MOVES));
  }
  // The picture may still carry an earlier beat, so that is stopped and the scale reset before a
  // new one is scheduled.
  StopAnimation();
  Timer::Schedule(*this, kAnimationDelay, [this] { PlayAnimation(); });
}

void OutOfMovePopup::OnHiding() {
  StopAnimation();
  Popup::OnHiding();
}

void OutOfMovePopup::OnEventWatchVideo() {
  // A popup cannot close while it comes in, so its choices wait until it has.
  if (!isShowing || isPlayingAnimation) return;
  AdvertisingService::Get().ShowRewardedVideo([this](bool completed) {
    // A video that was skipped or failed changes nothing; nor does one that ends after the
    // offer has gone.
    if (!completed || !isShowing) return;
    Hide(false);
    if (GameManager* game = GameManager::InstanceIfExists()) game->CreateNewPieces();
  });
}

void OutOfMovePopup::OnEventGold() {
  if (!isShowing || isPlayingAnimation) return;
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  // Purchase runs the delivery before it returns, so the new tray is dealt before the popup hides;
  // when the gold falls short, nothing is spent and the offer stays open.
  if (!game->Purchase(game->GOLD_BUY_OUT_OF_MOVES, [game] { game->CreateNewPieces(); })) return;
  Hide(false);
}

void OutOfMovePopup::OnEventGameOver() {
  if (!isShowing || isPlayingAnimation) return;
  Hide(false);
  // The game manager carries the delay: this popup's object goes when its fade ends.
  if (GameManager* game = GameManager::InstanceIfExists()) {
    Timer::Schedule(*game, kGameOverDelay, [game] { game->GameOver(); });
  }
}

void OutOfMovePopup::PlayAnimation() {
  if (outOfMoveAnimation == nullptr) return;
  // Width and height beat with the same settings, so the picture keeps its proportions: 1 to 1.1
  // in 0.45 s, then back in another 0.45 s.
  for (UIAnimation* beat :
       {&UIAnimation::ScaleX(*outOfMoveAnimation, 1, kBeatScale, kBeatDuration),
        &UIAnimation::ScaleY(*outOfMoveAnimation, 1, kBeatScale, kBeatDuration)}) {
    beat->style = UIAnimation::Style::EaseOut;
    beat->loopType = UIAnimation::LoopType::Reverse;
    beat->Play();
  }
}

void OutOfMovePopup::StopAnimation() {
  if (outOfMoveAnimation == nullptr) return;
  for (UIAnimation::Type type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
    if (UIAnimation* beat = UIAnimation::GetAnimation(outOfMoveAnimation->gameObject(), type)) {
      beat->Stop();
    }
  }
  // A beat can stop partway, for example at 1.06, so the picture is put back to full size.
  outOfMoveAnimation->transform().SetLocalScale(Vector3::One());
}

}  // namespace quadrille
