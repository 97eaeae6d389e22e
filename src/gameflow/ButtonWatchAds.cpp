/*
 * Switches a rewarded-video button on and off by polling the advertising service in Update, with
 * isUpdate as the gate that a press closes and ResumeLater reopens.
 */
#include "gameflow/ButtonWatchAds.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "gameflow/AdvertisingService.h"

namespace quadrille {

void ButtonWatchAds::Awake() {
  button = GetComponent<Button>();
  if (button != nullptr) {
    button->interactable = false;
    button->onClick.AddListener([this] { OnPressed(); });
  }
  isUpdate = true;
}

void ButtonWatchAds::OnEnable() {
  isUpdate = true;
}

void ButtonWatchAds::Update() {
  if (!isUpdate || button == nullptr) return;
  button->interactable = AdvertisingService::Get().IsRewardedVideoAvailable();
}

void ButtonWatchAds::OnPressed() {
  if (button != nullptr) button->interactable = false;
  // While a video is still ready, the next Update would otherwise enable the button again at once.
  isUpdate = false;
  StartRoutine(ResumeLater());
}

Routine ButtonWatchAds::ResumeLater() {
  co_await WaitForSeconds{kPressPause};
  isUpdate = true;
}

}  // namespace quadrille
