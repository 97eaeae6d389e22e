// Builds the popups that open and close a game, on the shared popup frame: the targets popup at
// a level's start, the win, out-of-moves and game-over popups at its end, and the free-gold
// popup. Each is made switched off; Register enters them in the popup manager's list under the
// ids the game opens them by.
#pragma once

#include <vector>

#include "ui/PopupInfo.h"

namespace quadrille {

class FreeGoldPopup;
class GameOverPopup;
class OutOfMovePopup;
class TargetPopup;
class Transform;
class WinPopup;

// What Build made.
struct GamePopups {
  TargetPopup* targets = nullptr;
  WinPopup* win = nullptr;
  OutOfMovePopup* outOfMove = nullptr;
  GameOverPopup* gameOver = nullptr;
  FreeGoldPopup* freeGold = nullptr;
};

class GamePopupBuilder {
 public:
  static constexpr float kAnimDuration = 0.3f;
  static constexpr float kTargetsAnimDuration = 0.2f;

  // All five under parent (the popup canvas). The game manager in the scene, if there is one,
  // gets the targets popup's goal rectangle as the place its goal displays start in.
  static GamePopups Build(Transform& parent);
  // Adds the five to a popup manager's list: "targets", "win", "outofmove", "gameOver" and the
  // free-gold popup's own id.
  static void Register(const GamePopups& popups, std::vector<PopupInfo>& popupInfos);

  static TargetPopup& BuildTargetPopup(Transform& parent);
  static WinPopup& BuildWinPopup(Transform& parent);
  static OutOfMovePopup& BuildOutOfMovePopup(Transform& parent);
  static GameOverPopup& BuildGameOverPopup(Transform& parent);
  static FreeGoldPopup& BuildFreeGoldPopup(Transform& parent);
};

}  // namespace quadrille
