// One page of the level list: twelve level buttons in a grid of three columns and four rows,
// made once and filled again each time the page shows another stretch of levels.
#pragma once

#include <functional>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/Vector2.h"

namespace quadrille {

class LevelData;
class LevelItem;
class Transform;

class LevelPage : public MonoHandler {
 public:
  static constexpr int kColumns = 3;
  // From one button's middle to the next, across and down, in canvas units.
  static constexpr float kColumnStep = 300;
  static constexpr float kRowStep = 290;

  // Set with the scene: makes one level button under the page.
  std::function<LevelItem&(Transform& page)> levelItemTemplate;

  std::vector<LevelData*> levelDatas;
  std::vector<LevelItem*> levelItems;

  // Makes the twelve buttons (once) and lays them out in the grid.
  void Initialized();
  // Fills the buttons with these levels; the buttons past the last level are hidden.
  void Show(const std::vector<LevelData*>& datas);

  // The middle of button i, from the page's middle.
  static Vector2 GridPosition(int index);
};

}  // namespace quadrille
