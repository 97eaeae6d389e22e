/*
 * Seeds its own generator, then builds the players from first place down, drawing each name before
 * that player's score noise, an order a seeded run depends on.
 */
#include "gameflow/Leaderboard.h"

#include "engine/Random.h"

namespace quadrille {

namespace {

// Turns the run's seed into the ranking's own, unlike any other generator's.
constexpr uint64_t kRankingSeedMix = 0x52414e4b494e4721ull;

}  // namespace

void Leaderboard::LoadRanking(size_t nameLength, std::optional<uint64_t> seed) {
  random_.Seed(seed ? *seed ^ kRankingSeedMix : Random::NewGeneratorSeed());
  userInfors.clear();
  for (int k = 0; k < kPlayers; ++k) {
    UserInfor user;
    user.rank = k + 1;
    user.name = kNamePrefix + GetRandomRankingName(nameLength);
    // The last place, k = 29, gets 20000 plus noise, so between 18000 and 21999.
    user.score = kTopScore - kScoreStep * k + random_.Range(kNoiseLow, kNoiseHigh);
    userInfors.push_back(std::move(user));
  }
}

std::string Leaderboard::GetRandomRankingName(size_t nameLength) {
  std::string name;
  // With nothing to draw from, players are named by the prefix alone.
  if (characters.empty()) return name;
  for (size_t i = 0; i < nameLength; ++i)
    name += characters[static_cast<size_t>(random_.Range(0, static_cast<int>(characters.size())))];
  return name;
}

}  // namespace quadrille
