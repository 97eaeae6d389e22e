#include "gameflow/NoAdvertising.h"

namespace quadrille {

void NoAdvertising::ShowInterstitial(InterstitialClosed onClosed) {
  // Nothing shows, so it has closed at once.
  if (onClosed) onClosed();
}

void NoAdvertising::ShowRewardedVideo(RewardedVideoCompleted onCompleted) {
  if (onCompleted) onCompleted(false);
}

}  // namespace quadrille
