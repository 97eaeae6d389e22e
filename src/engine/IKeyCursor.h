// Something a player steers with the play keys when no button has the focus: the play field's
// cursor over the tray and the board. The focus navigator hands it the keys it does not use
// itself, and draws its frame the way it draws a focused button's.
#pragma once

#include "engine/Rect.h"

namespace quadrille {

class IKeyCursor {
 public:
  virtual ~IKeyCursor() = default;

  // It takes the keys now (a game in play with nothing over it).
  virtual bool WantsKeys() const = 0;
  // It holds something (a piece): Tab does not take the keys to the buttons meanwhile, as a
  // hand that holds a piece cannot press a button.
  virtual bool Holding() const = 0;
  // One step: dx to the right (+1) or left (-1), dy up (+1) or down (-1).
  virtual void MoveCursor(int dx, int dy, bool fromController) = 0;
  virtual void ConfirmCursor(bool fromController) = 0;
  virtual void RotateCursor() = 0;
  // The back key: true when the cursor answered it (it put a held piece back), so that nothing
  // else acts on the same press.
  virtual bool BackCursor() = 0;
  // A game controller went away: whatever it was holding is let go.
  virtual void ControllerRemoved() = 0;
  // What to frame, in world units (lower-left corner and size); false when there is nothing.
  virtual bool CursorFrame(Rect& world) const = 0;
};

}  // namespace quadrille
