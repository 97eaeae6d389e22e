#include "ui/Popup.h"

#include <string_view>
#include <utility>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {
namespace {

// The screen's size in the units of the canvas the popup lies in. A slide starts one screen
// away; the canvas is laid out in its own units (1080 wide), so the screen's pixels are divided
// by the canvas's pixels per unit, or a slide on a small window would start half on screen.
Vector2 ScreenInCanvasUnits(GameObject& object) {
  float pixelsPerUnit = 1.0f;
  if (Canvas* canvas = object.GetComponentInParent<Canvas>()) pixelsPerUnit = canvas->scaleFactor();
  if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 1.0f;
  return {static_cast<float>(Screen::width()) / pixelsPerUnit,
          static_cast<float>(Screen::height()) / pixelsPerUnit};
}

}  // namespace

void Popup::Show(const PopupData& inData, PopupClosed closed, PopupAction actionCallBack) {
  callback = std::move(closed);
  if (isShowing || isPlayingAnimation) return;
  isShowing = true;
  isPlayingAnimation = true;
  GameObject& object = gameObject();
  object.SetActive(true);
  // The popup opened last draws, and takes the pointer, above the others.
  object.transform().SetAsLastSibling();
  // The popup owns its group: one the animation added would be taken away again when it ends,
  // and a popup must keep the pointer off whatever lies below it.
  if (GetComponent<CanvasGroup>() == nullptr) object.AddComponent<CanvasGroup>();
  PlayShowAnimation();
  OnShowing(inData);
  OnShowing(actionCallBack);
}

void Popup::PlayShowAnimation() {
  GameObject& object = gameObject();
  auto animationEnded = [this](GameObject&) { isPlayingAnimation = false; };
  const bool needsContainer = animType != AnimType::Fade;
  if (needsContainer && animContainer == nullptr) {
    // Without its panel the popup can only fade.
    Log::Error(object.name + " has no animContainer for its show animation; it fades instead");
  }
  if (!needsContainer || animContainer == nullptr) {
    UIAnimation& fade = UIAnimation::Alpha(object, 0, 1, animDuration);
    fade.style = UIAnimation::Style::Linear;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = animationEnded;
    fade.Play();
    return;
  }

  if (animType == AnimType::Zoom) {
    UIAnimation& fade = UIAnimation::Alpha(object, 0, 1, animDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = animationEnded;
    fade.Play();
    for (UIAnimation* scale : {&UIAnimation::ScaleX(*animContainer, 0, 1, animDuration),
                               &UIAnimation::ScaleY(*animContainer, 0, 1, animDuration)}) {
      scale->style = UIAnimation::Style::Custom;
      scale->animationCurve = animCurve;
      scale->startOnFirstFrame = true;
      scale->OnAnimationFinished = nullptr;
      scale->Play();
    }
    return;
  }

  // The slides move a popup that is already opaque: a previous close faded the group out.
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = 1.0f;
  const Vector2 screen = ScreenInCanvasUnits(object);
  Vector2 offset;
  switch (animType) {
    case AnimType::LeftToRight:
      offset = {-screen.x, 0};
      break;
    case AnimType::RightToLeft:
      offset = {screen.x, 0};
      break;
    case AnimType::TopToBottom:
      offset = {0, screen.y};
      break;
    case AnimType::BottomToTop:
      offset = {0, -screen.y};
      break;
    case AnimType::Fade:
    case AnimType::Zoom:
      break;
  }
  const Vector2 rest = animContainer->anchoredPosition();
  UIAnimation& moveX =
      UIAnimation::PositionX(*animContainer, rest.x + offset.x, rest.x, animDuration);
  UIAnimation& moveY =
      UIAnimation::PositionY(*animContainer, rest.y + offset.y, rest.y, animDuration);
  for (UIAnimation* move : {&moveX, &moveY}) {
    move->style = UIAnimation::Style::Linear;
    move->startOnFirstFrame = true;
    move->OnAnimationFinished = nullptr;
  }
  moveY.OnAnimationFinished = animationEnded;
  moveX.Play();
  moveY.Play();
}

void Popup::Hide(bool cancelled) {
  Hide(cancelled, PopupData{}, false);
}

void Popup::Hide(bool cancelled, bool visibleObject) {
  Hide(cancelled, PopupData{}, visibleObject);
}

void Popup::Hide(bool cancelled, const PopupData& outData, bool visibleObject) {
  if (!isShowing || isPlayingAnimation) return;
  // Called before the fade, so the game is unpaused while the popup fades out. Copied first:
  // the callback may show this popup again and replace itself.
  if (callback) {
    PopupClosed closed = callback;
    closed(cancelled, outData);
  }
  if (PopupManager::Exists()) PopupManager::Instance()->RemovePopupOpen(*this);

  UIAnimation& fade = UIAnimation::Alpha(gameObject(), 1, 0, animDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  fade.OnAnimationFinished = [this, visibleObject](GameObject& object) {
    object.SetActive(visibleObject);
    isShowing = false;
    isPlayingAnimation = false;
  };
  fade.Play();
  OnHiding();
}

void Popup::OnShowing(const PopupData&) {}

void Popup::OnShowing(const PopupAction&) {}

void Popup::OnHiding() {
  if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

void Popup::OnDisable() {
  isShowing = false;
  isPlayingAnimation = false;
}

std::string Popup::TextAt(const PopupData& data, size_t index) {
  if (index >= data.size()) return {};
  const std::any& value = data[index];
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value)) return *text != nullptr ? *text : "";
  if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
  return {};
}

}  // namespace quadrille
