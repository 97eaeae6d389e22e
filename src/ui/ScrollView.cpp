#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "ui/PointerUnits.h"

namespace quadrille::ui {
namespace {

// Coasting slower than this (canvas units a second) has stopped.
constexpr float kStopSpeed = 5.0f;
// A drag pointer held still this long before the release throws nothing.
constexpr float kHoldTime = 0.1f;

}  // namespace

void ScrollView::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (rect_ == nullptr) rect_ = &gameObject().AddComponent<RectTransform>();
  if (GetComponent<RectMask2D>() == nullptr) gameObject().AddComponent<RectMask2D>();
  Content();
}

RectTransform& ScrollView::Content() {
  if (content == nullptr) {
    GameObject& column = Engine::Current().CreateGameObject("Content", &transform());
    content = &column.AddComponent<RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight_});
    content->SetAnchoredPosition({0, 0});
  }
  return *content;
}

float ScrollView::ViewportHeight() const {
  return rect_ != nullptr ? rect_->rect().height : 0.0f;
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, contentHeight_ - ViewportHeight());
}

float ScrollView::Clamped(float offset) const {
  return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::SetContentHeight(float height) {
  contentHeight_ = std::max(0.0f, height);
  if (content != nullptr) content->SetSizeDelta({0, contentHeight_});
  if (!dragging_) offset_ = Clamped(offset_);
  Apply();
}

void ScrollView::ScrollTo(float offset, float duration) {
  velocity_ = 0;
  dragging_ = false;
  const float to = Clamped(offset);
  if (duration <= 0) {
    gliding_ = false;
    offset_ = to;
    Apply();
    return;
  }
  gliding_ = true;
  glideFrom_ = offset_;
  glideTo_ = to;
  glideTime_ = 0;
  glideDuration_ = duration;
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
  gliding_ = false;
  dragging_ = true;
  velocity_ = 0;
  dragStartOffset_ = offset_;
  lastDragY_ = data.pressPosition.y;
  lastDragTime_ = Engine::Current().time();
  OnDrag(data);
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (!dragging_) return;
  const float perUnit = ScreenPixelsPerUnit(transform());
  // The pointer's y grows upward, as does the offset's pull on the column.
  float offset = dragStartOffset_ + (data.position.y - data.pressPosition.y) / perUnit;
  // Past an end the column follows at half the pace.
  const float max = MaxOffset();
  if (offset < 0) offset *= 0.5f;
  if (offset > max) offset = max + (offset - max) * 0.5f;
  offset_ = offset;
  const double now = Engine::Current().time();
  const float dt = static_cast<float>(now - lastDragTime_);
  if (dt > 0 && data.position.y != lastDragY_) {  // a still release frame does not slow a flick
    const float speed = (data.position.y - lastDragY_) / perUnit / dt;
    velocity_ = 0.6f * speed + 0.4f * velocity_;
    lastDragY_ = data.position.y;
    lastDragTime_ = now;
  }
  Apply();
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
  if (!dragging_) return;
  OnDrag(data);
  dragging_ = false;
  if (Engine::Current().time() - lastDragTime_ > kHoldTime) velocity_ = 0;
  // Let go past an end, it springs back instead of coasting.
  if (offset_ != Clamped(offset_)) ScrollTo(offset_, wheelGlide * 2);
}

void ScrollView::OnScroll(const PointerEventData& data) {
  if (dragging_) return;
  // Turning the wheel toward the user goes down the column.
  const float from = gliding_ ? glideTo_ : offset_;
  ScrollTo(from - data.scrollDelta.y * wheelStep, wheelGlide);
}

void ScrollView::Update() {
  if (gliding_) {
    glideTime_ += Time::deltaTime();
    const float u = std::min(1.0f, glideTime_ / glideDuration_);
    const float eased = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
    offset_ = glideFrom_ + (glideTo_ - glideFrom_) * eased;
    if (u >= 1.0f) gliding_ = false;
  } else if (!dragging_ && velocity_ != 0.0f) {
    const float dt = Time::deltaTime();
    offset_ += velocity_ * dt;
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    if (offset_ != Clamped(offset_)) {  // coasting stops at the ends
      offset_ = Clamped(offset_);
      velocity_ = 0;
    }
  }
  Apply();
}

void ScrollView::Apply() {
  if (content == nullptr) return;
  const float height = ViewportHeight();
  if (offset_ == appliedOffset_ && height == appliedHeight_) return;
  // A taller window may leave the column scrolled past its end.
  if (height != appliedHeight_ && !dragging_ && !gliding_) offset_ = Clamped(offset_);
  appliedOffset_ = offset_;
  appliedHeight_ = height;
  content->SetAnchoredPosition({0, offset_});
  OnScrolled.Invoke();
}

}  // namespace quadrille::ui
