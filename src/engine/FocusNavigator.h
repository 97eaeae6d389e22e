// Plays the interface with keys: the focus moves between the buttons a press could reach now
// (those of the popup on top, else of the current screen) with Tab and Shift+Tab (a controller's
// shoulder buttons) or the arrows, and Confirm presses the focused button the way a tap would,
// so a button that would ignore a tap (a popup still zooming in) ignores the key too. With no
// button focused, a registered key cursor (the play field's) takes the arrows, Confirm, Rotate
// and Back; Tab steps from it to the buttons and past the last one back to it, but not while it
// holds something. The focused
// button or the cursor is framed on top of everything while keys are in use; a pointer press
// hides the frame again.
#pragma once

#include <vector>

#include "engine/InputState.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace quadrille {

class Button;
class Component;
class DrawListWriter;
class Engine;
class IKeyCursor;

class FocusNavigator {
 public:
  explicit FocusNavigator(Engine& engine) : engine_(engine) {}

  // Called once a frame after the pointer has been handed out, before any Update.
  void Process(InputState& input);

  // The cursor that takes the keys when no button is focused; one at a time. Clearing takes a
  // cursor off only when it is the registered one.
  void SetCursor(IKeyCursor* cursor) { cursor_ = cursor; }
  void ClearCursor(const IKeyCursor* cursor) {
    if (cursor_ == cursor) cursor_ = nullptr;
  }

  Button* focused() const { return focused_; }
  // Focuses a button (null: none, the cursor has the keys).
  void Focus(Button* button) { focused_ = button; }
  // The last thing the player touched was a key: the frame is drawn.
  bool keysInUse() const { return keysInUse_; }

  // Whether a press at the button's centre would go to it now: it is interactable and nothing
  // lies over it.
  bool Reachable(const Button& button);
  // The buttons a press could reach now, in reading order (top row first, left to right).
  std::vector<Button*> ReachableButtons();

  // The component is being removed: a focus on it is dropped.
  void Forget(const Component& component);

  // Draws the frame of the focus (or of the cursor) on top of the frame being built;
  // screenToOutput maps screen pixels (origin top-left, y down) to output pixels.
  void Draw(DrawListWriter& writer, const Affine2D& screenToOutput);

 private:
  // A button's rectangle in screen pixels (origin top-left, y down).
  Rect ScreenRect(const Button& button) const;
  Rect WorldToScreenRect(Rect world) const;
  void Cycle(int step, bool cursorActive);
  void MoveFocus(Vector2 direction);
  void Press(Button& button);

  Engine& engine_;
  IKeyCursor* cursor_ = nullptr;
  Button* focused_ = nullptr;
  bool keysInUse_ = false;
};

}  // namespace quadrille
