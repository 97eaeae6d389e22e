// A window onto a tall column of content that the pointer drags up and down, coasts after a
// flick and stops at the ends, and that the wheel turns. Its own rectangle is the window (the
// drawing is cut to it); content hangs from its top edge across its width, and its height is
// the column's. OnScrolled tells a list controller to lay its rows out again.
#pragma once

#include "core/MonoHandler.h"
#include "engine/PointerHandler.h"
#include "engine/UIEvent.h"

namespace quadrille {

class RectTransform;

namespace ui {

class ScrollView : public MonoHandler, public PointerHandler {
 public:
  // Set with the scene: the column (made under the window by Content() when left unset).
  RectTransform* content = nullptr;
  // The column, made now when the scene set none; it hangs from the window's top edge.
  RectTransform& Content();
  // Of the coasting speed, this part is left after one second.
  float decelerationRate = 0.1f;
  // Canvas units one notch of the wheel scrolls.
  float wheelStep = 160.0f;
  // Seconds a wheel notch takes to glide.
  float wheelGlide = 0.15f;

  // The offset or the window's height changed (once a frame at most, and once at the start).
  UIEvent OnScrolled;

  // How far the column is scrolled: 0 shows its top, MaxOffset() its bottom.
  float ScrollOffset() const { return offset_; }
  float MaxOffset() const;
  float ViewportHeight() const;
  float ContentHeight() const { return contentHeight_; }
  void SetContentHeight(float height);
  // Scrolls to the offset (kept within the column): at once with duration 0, else eased out.
  void ScrollTo(float offset, float duration);
  bool IsMoving() const { return dragging_ || gliding_ || velocity_ != 0.0f; }

  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Clamped(float offset) const;
  void Apply();

  RectTransform* rect_ = nullptr;
  float contentHeight_ = 0;
  float offset_ = 0;
  float appliedOffset_ = -1;
  float appliedHeight_ = -1;

  bool dragging_ = false;
  float dragStartOffset_ = 0;
  float velocity_ = 0;  // canvas units a second, downward through the column
  float lastDragY_ = 0;
  double lastDragTime_ = 0;

  bool gliding_ = false;
  float glideFrom_ = 0;
  float glideTo_ = 0;
  float glideTime_ = 0;
  float glideDuration_ = 0;
};

}  // namespace ui
}  // namespace quadrille
