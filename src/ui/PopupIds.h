// The ids the game opens its popups by. Popups are registered under these ids with the scene.
#pragma once

namespace quadrille {

struct PopupIds {
  static constexpr const char* TARGETS = "targets";
  static constexpr const char* WIN = "win";
  static constexpr const char* OUT_OF_MOVE = "outofmove";
  static constexpr const char* GAME_OVER = "gameOver";
  static constexpr const char* SETTING = "setting";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* FADE_TUTORIAL = "fadetutorial";
  // The offline reward break that stands in for a rewarded video.
  static constexpr const char* REWARD_BREAK = "rewardbreak";
  // The general message popup: a title, a message and its buttons.
  static constexpr const char* MESSAGE = "message";
  // The pause over a game the player looked away from (focus lost, minimised, a hidden page).
  static constexpr const char* PAUSE = "pause";
};

}  // namespace quadrille
