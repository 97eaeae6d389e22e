// The ranking the game shows: thirty players made up at every start, with random names and
// scores that fall in even steps with a little noise, so they are already in rank order. Nothing
// goes over a network, and the player is not entered; the own row is the screen's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/RandomSource.h"
#include "gameflow/UserInfor.h"

namespace quadrille {

class Leaderboard {
 public:
  static constexpr int kPlayers = 30;
  static constexpr int kTopScore = 600000;  // about the first player's score
  static constexpr int kScoreStep = 20000;  // about the gap from one place to the next
  // The noise on every score: a whole number in [kNoiseLow, kNoiseHigh). Far below half a step,
  // so neighbours never change places.
  static constexpr int kNoiseLow = -2000;
  static constexpr int kNoiseHigh = 2000;
  static constexpr const char* kNamePrefix = "player_";

  std::vector<UserInfor> userInfors;
  std::string characters = "abcdefghijklmnopqrstuvwxyz";  // what made-up names are drawn from

  // Makes the thirty players anew, with names of nameLength letters after the prefix. A seeded
  // run (seed set) makes the same players every time, from a generator of the ranking's own so
  // the game's sequence is not shifted; an unseeded one takes its seed from the game's source.
  void LoadRanking(size_t nameLength, std::optional<uint64_t> seed);
  // nameLength letters of characters, each drawn at random.
  std::string GetRandomRankingName(size_t nameLength);

 private:
  RandomSource random_;
};

}  // namespace quadrille
