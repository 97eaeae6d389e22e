// The proof table kept beside the level files: for every level, its board and goals, how many of
// the seeds the built-in player won, the median moves and score over all seeds, and the seeds
// it won (so that a test can replay a won game and expect the same end).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ProofGame.h"

namespace quadrille {

class ProofTable {
 public:
  struct Row {
    std::string level;  // the file name, "level_12"
    std::string board;
    std::string goals;                     // "stars 5, ice 6" or "score 60 in 120 s"
    std::vector<ProofGame::Result> games;  // game i played with seed i + 1
  };

  static int Wins(const Row& row);
  static int Median(std::vector<int> values);
  // Markdown: a heading, how the table was made, one table per level folder.
  static void Write(std::ostream& out,
                    const std::vector<std::pair<std::string, std::vector<Row>>>& folders,
                    int seeds);
};

}  // namespace quadrille
