// The rectangle of an interface object, laid out against its parent's rectangle: anchors (a
// point or a stretch of the parent, 0..1), a pivot, a size delta and an anchored position. It
// sits beside the object's Transform, whose local position stays the truth: the anchored
// position is read from it and written to it.
#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class Transform;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  // Changing the anchors or the pivot keeps the anchored position (the rectangle moves).
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);

  // The size beyond the stretch of the anchors: with anchors at one point it is the size.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);

  // The pivot's position relative to the anchor reference point (the point between the anchors
  // that the pivot picks out), in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // The edges relative to the anchors: lower-left and upper-right corners.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  // The rectangle in its own local space, the pivot at the origin. Its width is the parent's
  // width times the anchors' spread plus sizeDelta.x (no parent rectangle counts as size 0).
  Rect rect() const;
  // The rectangle's corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 corners[4]) const;

  // The parent's rectangle, or an empty one at the origin when the parent has none.
  Rect ParentRect() const;
  // The rectangle this one would have inside a parent rectangle of that size.
  Rect RectWithin(Vector2 parentSize) const;
  // Brings the local position up to date with the parent's rectangle: when the parent changed
  // size since the last pass, the object moves with its anchor reference point so its anchored
  // position is kept. Called by the layout pass, parents before children.
  void FollowParentRect(const Rect& parentRect);

  // The interface parts on the same object, so drawing and hit tests need no searches. Each
  // part wires itself when it wakes up and unwires when it is removed.
  Graphic* graphic() const { return graphic_; }
  CanvasGroup* canvasGroup() const { return group_; }
  Canvas* canvas() const { return canvas_; }
  RectMask2D* mask() const { return mask_; }
  // An enabled canvas with overrideSorting is on this object: its branch is drawn, and tried by
  // the pointer, as an item of its own, not with the canvas above it.
  bool StartsOwnCanvasItem() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class Graphic;
  friend class RectMask2D;

  Vector2 ReferencePoint(const Rect& parentRect) const;
  // The reference point the local position agrees with; fixed on first use against the
  // current parent, and again whenever the object changes parent.
  Vector2 CurrentReference() const;
  // Tells the layout pass that the rectangles below may have to move.
  void MarkLayoutDirty() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};

  mutable Vector2 reference_;
  mutable const Transform* referenceParent_ = nullptr;
  mutable bool referenceKnown_ = false;

  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Canvas* canvas_ = nullptr;
  RectMask2D* mask_ = nullptr;
};

}  // namespace quadrille
