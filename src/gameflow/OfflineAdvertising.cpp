#include "gameflow/OfflineAdvertising.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameflow/RewardBreakPopup.h"
#include "ui/PopupManager.h"

namespace quadrille {

void OfflineAdvertising::Initialize() {
  Log::Info("[Ads] Offline: the banner is the game's own strip, rewarded videos are breaks");
}

void OfflineAdvertising::ShowBanner(BannerPosition, BannerType) {
  // There is only the bottom, standard banner.
  if (banner != nullptr) banner->SetActive(true);
}

void OfflineAdvertising::ShowInterstitial(InterstitialClosed onClosed) {
  // Nothing shows, so it has closed at once.
  if (onClosed) onClosed();
}

RewardBreakPopup* OfflineAdvertising::FindRewardBreak() const {
  if (!PopupManager::Exists()) return nullptr;
  return dynamic_cast<RewardBreakPopup*>(
      PopupManager::Instance()->GetPopupById(rewardBreakPopupId));
}

bool OfflineAdvertising::IsRewardedVideoAvailable() const {
  const RewardBreakPopup* popup = FindRewardBreak();
  return popup != nullptr && !PopupManager::Instance()->IsShowing(*popup);
}

void OfflineAdvertising::ShowRewardedVideo(RewardedVideoCompleted onCompleted) {
  RewardBreakPopup* popup = FindRewardBreak();
  if (popup == nullptr || PopupManager::Instance()->IsShowing(*popup)) {
    if (popup == nullptr)
      Log::Warning("[Ads] No reward break popup \"" + rewardBreakPopupId + "\"");
    if (onCompleted) onCompleted(false);
    return;
  }
  // A popup's close callback runs again if it is closed again while fading out; the caller is
  // told once.
  auto told = std::make_shared<bool>(false);
  PopupManager::Instance()->Show(rewardBreakPopupId, PopupData{rewardBreakSeconds},
                                 [popup, told, onCompleted](bool cancelled, const PopupData&) {
                                   if (*told) return;
                                   *told = true;
                                   if (onCompleted) onCompleted(!cancelled && popup->IsCompleted());
                                 });
}

}  // namespace quadrille
