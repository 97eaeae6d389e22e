// What the game asks of an advertising service: start it, a banner at the bottom of the screen,
// interstitials that are shown and forgotten, and rewarded videos that report once whether they
// were watched to the end. The game reaches the one service through AdvertisingService::Get().
#pragma once

#include <functional>

namespace quadrille {

class IAdvertisingService {
 public:
  enum class BannerPosition { Bottom };
  enum class BannerType { Standard };  // not the smart or adaptive kinds
  // Run when an interstitial closes.
  using InterstitialClosed = std::function<void()>;
  // Told once: true when the video was watched to the end, false when it was skipped, closed or
  // could not play.
  using RewardedVideoCompleted = std::function<void(bool completed)>;

  virtual ~IAdvertisingService() = default;

  // Once, on the game's first frame.
  virtual void Initialize() = 0;
  // Right after Initialize; the banner then stays for the whole run.
  virtual void ShowBanner(BannerPosition position, BannerType type) = 0;
  // The game passes no callback (nullptr); play goes on without waiting.
  virtual void ShowInterstitial(InterstitialClosed onClosed) = 0;
  virtual void ShowRewardedVideo(RewardedVideoCompleted onCompleted) = 0;
  // Asked every frame by every video button, so it answers at once and loads nothing.
  virtual bool IsRewardedVideoAvailable() const = 0;
};

}  // namespace quadrille
