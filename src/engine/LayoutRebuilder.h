// The interface layout pass: root canvases take the screen's size, and every rectangle below
// moves with its anchors when its parent's rectangle changed size. The drawing and the pointer
// run it each frame; game code that reads positions right after a change can run it at once.
#pragma once

namespace quadrille {

class Canvas;
class RectTransform;
struct Rect;
class Transform;

class LayoutRebuilder {
 public:
  // Brings the rectangle, the canvas it lies in and every rectangle below up to date now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Places a root canvas (screen canvases only) and lays out everything below it.
  static void LayoutCanvas(Canvas& canvas);
  // Only places a root canvas; true when its rectangle differs from the one its children were
  // last laid out in (or they never were), so they need laying out.
  static bool PlaceCanvas(Canvas& canvas);
  // Lays out the children of an object whose rectangle is already current, parents first.
  static void LayoutChildren(Transform& parent, const Rect& parentRect);
};

}  // namespace quadrille
