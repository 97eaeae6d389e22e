// The ids the game switches its screens by. Screens carry these ids with the scene.
#pragma once

namespace quadrille {

struct ScreenIds {
  static constexpr const char* MENU = "menu";
  static constexpr const char* GAME = "game";
  static constexpr const char* CALENDAR = "calendar";
};

}  // namespace quadrille
