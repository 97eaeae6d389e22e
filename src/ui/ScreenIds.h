// The ids the game switches its screens by. Screens carry these ids with the scene.
#pragma once

namespace quadrille {

struct ScreenIds {
  static constexpr const char* MENU = "menu";
  static constexpr const char* GAME = "game";
  static constexpr const char* CALENDAR = "calendar";
  // The level list and the ranking, opened from the menu's controls.
  static constexpr const char* LEVEL_LIST = "levels";
  static constexpr const char* RANKING = "ranking";
};

}  // namespace quadrille
