#include "gameflow/Wallet.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/MyExtensions.h"
#include "engine/PreferencesBatch.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectObj.h"
#include "presentation/ResourcesMoveEffect.h"
#include "presentation/SoundManager.h"

namespace quadrille {
namespace {

// The pulse of the gold counter when the player cannot pay, and of the coin icon as coins land.
constexpr float kCannotPayScale = 1.2f;
constexpr float kCannotPayDuration = 0.3f;
constexpr float kCoinLandScale = 1.23f;
constexpr float kCoinLandDuration = 0.07f;

// The three coins of a reward leave in these directions (radians, 0 straight up), each turned
// by a random share of up to kCoinAngleSpread either way.
constexpr std::array<float, 3> kCoinAngles = {3.0f, 5.5f, 10.0f};
constexpr float kCoinAngleSpread = 3.0f;

}  // namespace

Wallet::Wallet(Component& owner, DataInGame& record, std::function<void()> save)
    : owner_(owner), record_(record), save_(std::move(save)) {}

void Wallet::UpdateGold(int value, bool useSound) {
  if (value > 0 && useSound) PlaySound("gold_earn");
  record_.gold = MyExtensions::SaturatingAdd(record_.gold, value);
  ShowGold();
  save_();
}

bool Wallet::CanBuy(int value) {
  if (record_.gold >= value) return true;
  if (goldContainer != nullptr) {
    owner_.StartRoutine(
        GameManager::ScaleAnimation(goldContainer, kCannotPayScale, 1.0f, kCannotPayDuration));
  }
  return false;
}

bool Wallet::Purchase(int price, const std::function<void()>& deliver) {
  if (!CanBuy(price)) return false;
  PreferencesBatch batch;
  UpdateGold(-price, false);
  if (deliver) deliver();
  return true;
}

void Wallet::EarnRewardGold(int total, Vector3 position, int count, bool kept) {
  std::vector<int> parts;
  if (count == 1) {
    parts = {total};
  } else {
    const int third = total / 3;
    parts = {third, third, total - 2 * third};
  }
  AssetManager* assets = AssetManager::Instance();
  bool launched = false;
  for (size_t k = 0; k < parts.size(); ++k) {
    ResourcesMoveEffect* coin =
        goldIconPoint != nullptr && assets != nullptr ? assets->RegisterGoldMove() : nullptr;
    if (coin == nullptr) {
      // No counter to fly to (or no coin to fly with): the gold is simply added (or, when it was
      // kept already, shown).
      if (kept) {
        CoinArrived(static_cast<float>(parts[k]));
      } else {
        GoldMoveEffect(static_cast<float>(parts[k]));
      }
      continue;
    }
    coin->transform().SetPosition(position);
    coin->RemoveUpdateResource(this);
    coin->AddUpdateResource(this, [this](float value) { CoinArrived(value); });
    // The gold is the player's from the moment it is earned: it is kept in the record now,
    // so a game closed while the coins fly loses nothing; the counter shows it on arrival.
    if (!kept) {
      record_.gold = MyExtensions::SaturatingAdd(record_.gold, parts[k]);
      goldInFlight_ = MyExtensions::SaturatingAdd(goldInFlight_, parts[k]);
      launched = true;
    }
    const float angle = kCoinAngles[k] + Random::Range(-kCoinAngleSpread, kCoinAngleSpread);
    coin->Move(goldIconPoint->transform().position(), static_cast<float>(parts[k]), angle);
  }
  if (launched) save_();
}

void Wallet::KeepRewardGold(int gold) {
  record_.gold = MyExtensions::SaturatingAdd(record_.gold, gold);
  goldInFlight_ = MyExtensions::SaturatingAdd(goldInFlight_, gold);
  save_();
}

void Wallet::CoinArrived(float value) {
  const int part = static_cast<int>(value);
  goldInFlight_ = std::max(0, goldInFlight_ - part);
  if (part > 0) PlaySound("gold_earn");
  ShowGold();
  PlayCoinLanding();
}

void Wallet::GoldMoveEffect(float value) {
  UpdateGold(static_cast<int>(value), true);
  PlayCoinLanding();
}

void Wallet::PlayCoinLanding() {
  if (effEarnGold != nullptr) {
    if (goldIconPoint != nullptr) {
      effEarnGold->transform().SetPosition(goldIconPoint->transform().position());
    }
    effEarnGold->gameObject().SetActive(true);
    effEarnGold->Play();
  }
  if (goldIconPoint != nullptr) {
    owner_.StartRoutine(
        GameManager::ScaleAnimation(goldIconPoint, kCoinLandScale, 1.0f, kCoinLandDuration));
  }
}

void Wallet::ShowGold() {
  if (goldText != nullptr) goldText->SetText(std::to_string(record_.gold - goldInFlight_));
}

}  // namespace quadrille
