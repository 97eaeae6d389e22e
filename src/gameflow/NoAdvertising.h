// The service of a run without ads (--ads none): no banner, no interstitial, and no rewarded
// video is ever available; asking for one anyway reports false at once.
#pragma once

#include "gameflow/IAdvertisingService.h"

namespace quadrille {

class NoAdvertising : public IAdvertisingService {
 public:
  void Initialize() override {}
  void ShowBanner(BannerPosition, BannerType) override {}
  void ShowInterstitial(InterstitialClosed onClosed) override;
  void ShowRewardedVideo(RewardedVideoCompleted onCompleted) override;
  bool IsRewardedVideoAvailable() const override { return false; }
};

}  // namespace quadrille
