// The level list's three page objects, moved between the page positions as the player swipes.
#pragma once

#include <vector>

namespace quadrille {

class LevelPage;

struct LevelPageContainer {
  std::vector<LevelPage*> pages;
};

}  // namespace quadrille
