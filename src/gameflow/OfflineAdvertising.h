// The advertising service of a game without an ad network. The banner is the game's own thin
// strip at the bottom of the screen; an interstitial shows nothing; a rewarded video is a short
// reward break (RewardBreakPopup, opened through the popup manager, so it pauses the game like
// any popup) that reports true when its countdown runs out and false when it is closed.
#pragma once

#include <string>

#include "gameflow/IAdvertisingService.h"
#include "ui/PopupIds.h"

namespace quadrille {

class GameObject;
class RewardBreakPopup;

class OfflineAdvertising : public IAdvertisingService {
 public:
  static constexpr float kDefaultRewardBreakSeconds = 5.0f;

  explicit OfflineAdvertising(float breakSeconds = kDefaultRewardBreakSeconds)
      : rewardBreakSeconds(breakSeconds) {}

  float rewardBreakSeconds;      // how long a reward break lasts
  GameObject* banner = nullptr;  // the strip, switched off until ShowBanner
  std::string rewardBreakPopupId = PopupIds::REWARD_BREAK;

  void Initialize() override;
  void ShowBanner(BannerPosition position, BannerType type) override;
  void ShowInterstitial(InterstitialClosed onClosed) override;
  // One break at a time: asked again while one shows (or fades out), it reports false at once.
  void ShowRewardedVideo(RewardedVideoCompleted onCompleted) override;
  // A break can start: its popup is registered and not showing.
  bool IsRewardedVideoAvailable() const override;

 private:
  RewardBreakPopup* FindRewardBreak() const;
};

}  // namespace quadrille
