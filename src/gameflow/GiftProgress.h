// The gift-box progress of the numbered levels: lines destroyed fill a bar at the bottom of the
// screen, and each box on it opens once the bar passes its line count and pays its gold. With
// the last box paid the bar starts again from nothing.
#pragma once

#include <functional>
#include <vector>

namespace quadrille {

class BoxGift;
class Component;
class Image;
class Wallet;
struct DataInGame;

class GiftProgress {
 public:
  // owner runs the bar's routines and the boxes' delays; save writes the record after a change.
  GiftProgress(Component& owner, DataInGame& record, Wallet& wallet, std::function<void()> save);

  // Scene data: ascending line counts and the gold of each box, by box index, and the links.
  std::vector<int> blocksLineDestroyReward;
  std::vector<int> GOLD_REWARD_BOX_GIFTS;
  std::vector<BoxGift*> boxGifts;
  Image* progressEarnReward = nullptr;  // the bar's fill

  // Lines destroyed by one placement of a numbered level, toward the gift boxes.
  void UpdateProgressReward(int totalLine);
  // Redraws the bar, smoothly (then calls callBackProgressComplete) or at once.
  void RefeshProgressReward(bool animation, std::function<void()> callBackProgressComplete);
  // Measures the bar once it has its on-screen width and places the boxes along it.
  void LayoutProgressReward();
  // A round left past its last box (counted before a box could open) starts again.
  void ResetWhenPastTheEnd();

 private:
  // Opens the first box the bar has passed since the last one opened, and pays it.
  void OpenRewardBox();
  void ResetProgressReward();

  Component& owner_;
  DataInGame& record_;
  Wallet& wallet_;
  std::function<void()> save_;
};

}  // namespace quadrille
