// The built-in player: it plays the started game through the same pointer input a person gives.
// Each move it picks a tray piece and the cells for it (preferring placements that clear lines
// and keep the board open), presses on the piece, drags it over several frames until its blocks
// sit over those cells, holds still while the preview settles, and releases. In the popups
// that end a game it taps the button a sensible player would. In a level where nothing fits it
// buys a booster when the gold is there: the rotation when a turned piece would fit (and taps
// that piece until it does), else new pieces. In the tutorial it covers the cells each step asks
// for. Told to use the keys, it does the same with the play keys alone: it steps the cursor to
// the piece, picks it up, moves it cell by cell onto its place and drops it, and reaches the
// popups' and boosters' buttons with Tab.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/PlatformEvent.h"
#include "engine/Vector3.h"

namespace quadrille {

class BlockBoard;
class Button;
class Engine;
class Piece;

class PieceCursor;

class AutoPlayer {
 public:
  // What the player plays with.
  enum class Hand { Pointer, Keys };

  explicit AutoPlayer(Engine& engine, Hand hand = Hand::Pointer) : engine_(engine), hand_(hand) {}

  // The pointer (or key) events for the coming frame.
  PlatformEvents NextEvents();
  // Releases that the game turned into placements.
  int placements() const { return placements_; }
  // Releases in a row that placed nothing have made the player give up: it plays no more.
  bool GaveUp() const;

  // A placement of one tray piece: its slot and the cell each of its blocks lands on.
  struct Plan {
    int slot = -1;
    std::vector<BlockBoard*> cells;  // in the piece's block order
    double value = 0;
  };
  // The best placement on the board as it stands; slot -1 when no piece fits anywhere.
  Plan ChoosePlacement() const;

 private:
  enum class Phase { Waiting, Dragging, Holding, Released, Tapping, Carrying };

  bool ReadyForMove() const;
  // While waiting for a move, by pointer or keys: counts the frames the board has been ready and,
  // once there have been kQuietFrames of them, chooses the next placement into plan_. False while
  // the player waits on, or has given up.
  bool PlanOnceQuiet();
  // After a piece's release, by pointer or keys: counts the placement or the miss and waits for
  // the next move.
  void EndTry();
  // The button the player presses in the popup on top, or null: in the out-of-moves offer a
  // new tray when the gold is there, else no thanks; in the win popup the claim.
  Button* PopupChoice() const;
  // On the calendar (started with --start calendar), its play control once the day to play is
  // selected; null after the day has been started.
  Button* CalendarChoice() const;
  // In a level where no piece fits: the booster button that makes a move possible and that
  // the gold pays for (the rotation when a piece fits turned, else new pieces), or null.
  Button* BoosterChoice() const;
  // Presses at the world point now; the release follows in the next frame.
  void Tap(Vector3 at, PlatformEvents& events);
  Vector3 ButtonCentre(const Button& button) const;
  Vector3 PointerTarget() const;
  PlatformEvent PointerAt(PlatformEvent::Type type, Vector3 world) const;

  // The keys' way of playing: the events for the coming frame.
  PlatformEvents NextKeyEvents();
  // Steps the focus towards the button (Tab), or presses it once it has the focus; true when it
  // pressed it.
  bool PressWithKeys(Button& button, PlatformEvents& events);
  // Steps the cursor towards the slot (with no button focused); true when it stands there.
  bool CursorTo(int slot, PlatformEvents& events);
  PieceCursor* Cursor() const;

  Engine& engine_;
  Hand hand_ = Hand::Pointer;
  Phase phase_ = Phase::Waiting;
  Plan plan_;
  Piece* piece_ = nullptr;
  Vector3 pointer_;
  int phaseFrames_ = 0;
  bool shortDrag_ = false;  // the drag makes a detour, so it is not taken for a tap
  Vector3 pressedAt_;       // where the pointer went down on the piece
  float farthest_ = 0;      // how far the drag has taken the pointer from there
  bool redragged_ = false;  // this move's drag has been made again once already
  int quietFrames_ = 0;
  int placements_ = 0;
  int failedTries_ = 0;
  int popupFrames_ = 0;
  Button* tapping_ = nullptr;
  bool calendarPlayed_ = false;
  Vector3 tapAt_;     // where the pointer went down for a tap
  int keySteps_ = 0;  // keys pressed towards the current goal, to give up on one out of reach
};

}  // namespace quadrille
