// What the cells of a destruction still to come will do to the goals once they are hit: a save
// made before they are gone writes the goals as they will be, just as it writes the board.
#pragma once

#include <vector>

namespace quadrille {

class Target;

struct GoalForecast {
  struct Change {
    Target* goal = nullptr;
    int collected = 0;  // taken off the goal's count
    int onPiece = 0;    // added to the blocks still to come on pieces
  };
  std::vector<Change> changes;

  void Add(Target* goal, int collected, int onPiece) {
    if (goal != nullptr) changes.push_back({goal, collected, onPiece});
  }
};

}  // namespace quadrille
