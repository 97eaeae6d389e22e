// One row of the ranking: a place (-1 for none, the player's own row), a score and a name.
#pragma once

#include <string>

namespace quadrille {

struct UserInfor {
  int rank = -1;
  int score = 0;
  std::string name;
};

}  // namespace quadrille
