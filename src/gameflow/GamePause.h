// Pauses a game in play when the player looks away: the window loses focus or is minimised, the
// phone switches to another app, the page is hidden. The pause popup ("pause") opens over the
// game, which stops its clock and its input as every open popup does; its one button, or the back
// key, closes it and play goes on where it stood. The level's progress is saved as the pause
// begins, so a game closed while paused resumes with the time it had left.
//
// A game pauses only while it is played on the game screen with no popup open: not during the
// level-start sequence, not once it is won or lost, not in the tutorial (whose own popup leads
// the player), and never twice.
#pragma once

#include "core/MonoHandler.h"
#include "ui/Popup.h"

namespace quadrille {

struct LanguageData;

class GamePause : public MonoHandler {
 public:
  // Whether a game is being played that a pause would stop.
  static bool CanPause();
  // Opens the pause popup when CanPause; returns whether it did.
  static bool Pause();
  // What the pause popup is opened with in a language: its title, its line and its button.
  static PopupData Texts(const LanguageData& words);

 protected:
  // Pauses on the frame the window lost the player's attention; a piece in hand goes back to
  // its slot then, paused or not.
  void Update() override;
};

}  // namespace quadrille
