/*
 * Derives a rectangle's size from its parent's and keeps its place relative to the anchors. The
 * anchored position is not stored: it is the local position minus reference_, the anchor point
 * that position was last matched to. The layout pass moves both together through FollowParentRect,
 * while changes of size, anchors or pivot mark the layout dirty so that the rectangles below
 * follow.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneRenderer.h"
#include "engine/Transform.h"

namespace quadrille {

void RectTransform::MarkLayoutDirty() const {
  engine().sceneRenderer().MarkLayoutDirty();
}

void RectTransform::OnDestroy() {
  MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  MarkLayoutDirty();
}

void RectTransform::Awake() {
  // A new rectangle takes its reference point at the next pass, before any later resize.
  MarkLayoutDirty();
  for (const auto& c : gameObject().components()) {
    if (c.get() != this && dynamic_cast<RectTransform*>(c.get()) != nullptr) {
      Log::Error(gameObject().name +
                 " has two RectTransforms; add it before its Image, Text or Canvas, which "
                 "otherwise add one themselves");
      break;
    }
  }
}

bool RectTransform::StartsOwnCanvasItem() const {
  return canvas_ != nullptr && canvas_->enabled() && canvas_->overrideSorting;
}

Rect RectTransform::RectWithin(Vector2 parentSize) const {
  // In a parent 800 wide, anchors 0.25 to 0.75 and a sizeDelta.x of 20 give 400 + 20 = 420; with
  // pivot 0.5 the rectangle starts at x = -210.
  const float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (parent == nullptr) return {};
  const RectTransform* parentRect = parent->gameObject().GetComponent<RectTransform>();
  return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Rect RectTransform::rect() const {
  // Works upwards through the parents until one has no rectangle; no size is cached, so the cost
  // grows with nesting depth.
  return RectWithin(ParentRect().Size());
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
  // Anchors 0 and 1 with pivot 0.25 pick 0.25: in a parent starting at x = -400 and 800 wide, the
  // point is -200.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

Vector2 RectTransform::CurrentReference() const {
  const Transform* parent = transform().parent();
  // A stored point is kept even if the parent has been resized since. Refreshing it here would
  // change the anchored position before FollowParentRect could move the object.
  if (!referenceKnown_ || referenceParent_ != parent) {
    reference_ = ReferencePoint(ParentRect());
    referenceParent_ = parent;
    referenceKnown_ = true;
  }
  return reference_;
}

void RectTransform::FollowParentRect(const Rect& parentRect) {
  const Transform* parent = transform().parent();
  const Vector2 now = ReferencePoint(parentRect);
  // Without a reference for this parent, nothing moves: the local position is taken as it stands
  // and only the reference is recorded.
  if (referenceKnown_ && referenceParent_ == parent) {
    if (now == reference_) return;
    const Vector3 local = transform().localPosition();
    const Vector2 shift = now - reference_;
    transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  }
  reference_ = now;
  referenceParent_ = parent;
  referenceKnown_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  return transform().localPosition().XY() - CurrentReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = CurrentReference() + position;
  transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must be read before the anchors change, as it is measured from the old reference. Clearing
  // referenceKnown_ then makes SetAnchoredPosition measure from the new one.
  const Vector2 kept = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  referenceKnown_ = false;
  SetAnchoredPosition(kept);
  MarkLayoutDirty();
}

void RectTransform::SetPivot(Vector2 pivot) {
  // Needs the same order as SetAnchors, because the pivot also decides the reference point when
  // the anchors are apart.
  const Vector2 kept = anchoredPosition();
  pivot_ = pivot;
  referenceKnown_ = false;
  SetAnchoredPosition(kept);
  MarkLayoutDirty();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Moving the lower-left edge changes the size and moves the pivot by its share of the change.
  const Vector2 change = offset - offsetMin();
  // With size 100, pivot 0.5 and position 0, offsetMin is -50. Setting it to -30 gives change 20,
  // size 80 and position 10, so offsetMax stays at 50.
  sizeDelta_ -= change;
  MarkLayoutDirty();
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  sizeDelta_ += change;
  MarkLayoutDirty();
  // The pivot's share of the growth keeps the lower-left edge still: growing 100 to 120 at pivot
  // 0.5 moves the position by 10, and offsetMin stays at -50.
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, pivot_));
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = transform().TransformPoint({r.x, r.y, 0});
  corners[1] = transform().TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = transform().TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace quadrille
