// One game of a level played to its end by the built-in player, in this process and without
// drawing: the same run as `quadrille --headless --start <start> --autoplay --seed <seed>`,
// with a data folder of its own so that no earlier game is remembered.
#pragma once

#include <cstdint>
#include <string>

namespace quadrille {

class ProofGame {
 public:
  struct Result {
    std::string result;  // "win", "gameover", "running" (the player gave up), or the failure
    int moves = 0;
    int score = 0;
    bool Won() const { return result == "win"; }
  };

  // start is a --start value ("level:N", or kDailyStart for a daily level); dataDir must not
  // exist yet and is removed afterwards. A daily level (dailyLevel, its index in the daily list)
  // is played on kDailyDay, which is given that level in the data folder's store before the
  // game starts, as its first play in the calendar would have done.
  static Result Play(const std::string& resources, const std::string& start, uint64_t seed,
                     const std::string& dataDir, int dailyLevel = -1);
  static constexpr const char* kDailyDay = "2024-03-15";
  static constexpr const char* kDailyStart = "daily:2024-03-15";
  static constexpr const char* kDailyDayKey = "15-03-2024";
  // Frames after which a game that has not ended counts as one that never would.
  static constexpr int64_t kFrameLimit = 60 * 60 * 30;
};

}  // namespace quadrille
