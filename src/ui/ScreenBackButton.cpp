#include "ui/ScreenBackButton.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {

void ScreenBackButton::Awake() {
  // The button keeps a group of its own: one added by a fade would be taken away at its end,
  // and the alpha with it.
  group_ = GetComponent<CanvasGroup>();
  if (group_ == nullptr) group_ = &gameObject().AddComponent<CanvasGroup>();
  group_->alpha = alphaStart;

  button_ = GetComponent<Button>();
  if (button_ == nullptr) {
    Log::Error("[ScreenBackButton] " + gameObject().name + " has no Button");
  } else {
    button_->onClick.AddListener([this] {
      if (ScreenManager* screens = ScreenManager::Instance()) screens->Back(scene);
    });
  }
  if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->OnSwitchingScreens.push_back(
        [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
}

void ScreenBackButton::OnSwitchingScreens(const std::string& from, const std::string& to) {
  ScreenManager* screens = ScreenManager::Instance();
  if (screens == nullptr) return;
  const std::string home = screens->HomeScreenId();
  if (to == home) {
    Fade(1, 0, false);
  } else if (from == home) {
    Fade(0, 1, true);
  }
}

void ScreenBackButton::Fade(float from, float to, bool clickable) {
  if (button_ != nullptr) button_->interactable = clickable;
  if (!gameObject().activeInHierarchy()) {
    // Nothing animates on a switched-off object; it shows the end state when it comes back.
    group_->alpha = to;
    return;
  }
  UIAnimation& fade = UIAnimation::Alpha(gameObject(), from, to, fadeDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.OnAnimationFinished = nullptr;
  fade.Play();
}

}  // namespace quadrille
