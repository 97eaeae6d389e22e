// The player's gold: adding and spending it, the counter in the header that shows it, and the
// coins that carry earned gold to that counter. Gold is the player's from the moment it is
// earned: it goes into the record (and is saved) at once, and the counter catches up as the
// coins land.
#pragma once

#include <functional>

#include "engine/Vector3.h"

namespace quadrille {

class Component;
class EffectObj;
class RectTransform;
class Text;
class Transform;
struct DataInGame;

class Wallet {
 public:
  // owner runs the wallet's pulses; save writes the record after a change.
  Wallet(Component& owner, DataInGame& record, std::function<void()> save);

  // Scene links; any may be missing, and what needs it is then skipped.
  Text* goldText = nullptr;
  RectTransform* goldContainer = nullptr;  // pulsed when the player cannot pay
  RectTransform* goldIconPoint = nullptr;  // the coins fly here
  Transform* freeGoldPoint = nullptr;      // the coins of the free-gold video start here
  EffectObj* effEarnGold = nullptr;        // played as coins land

  // Adds gold (negative to spend), shows it and saves.
  void UpdateGold(int value, bool useSound);
  // Whether the player has value gold; the counter pulses when not. Never spends.
  bool CanBuy(int value);
  // Spends price gold and hands over what it buys (deliver) in one commit, so a kill never keeps
  // the payment without the goods. False, with nothing spent, when the player cannot pay.
  bool Purchase(int price, const std::function<void()>& deliver);
  // Sends total gold from a world position to the counter as three coins (one when count is
  // 1); each adds its share on landing. Without a counter to fly to, the gold is added at once.
  // kept: the gold is already in the record (KeepRewardGold), and only flies.
  void EarnRewardGold(int total, Vector3 position, int count, bool kept = false);
  // Gold a move has earned and will send flying later: in the record (and saved) now, shown
  // when its coins land.
  void KeepRewardGold(int gold);
  // A coin of a reward reached the counter: the counter shows it (its gold was kept when the
  // reward was earned).
  void CoinArrived(float value);
  // Gold that arrives without having been kept first: added, shown and saved as it lands.
  void GoldMoveEffect(float value);
  // Kept gold whose coins have not reached the counter yet.
  int GoldInFlight() const { return goldInFlight_; }

 private:
  // What every landing coin does at the counter: the sparkle and the pulse of the coin icon.
  void PlayCoinLanding();
  void ShowGold();

  Component& owner_;
  DataInGame& record_;
  std::function<void()> save_;
  int goldInFlight_ = 0;  // earned and saved, not yet shown: coins on their way
};

}  // namespace quadrille
