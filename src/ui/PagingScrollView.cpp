/*
 * Shows a strip of equal-width pages through a masked window and moves it by one number,
 * position_, counted in pages. Dragging writes that number directly, and SettleOn starts a slide
 * that Update carries to a whole page; the buttons and the wheel reach it through Step. Apply
 * turns the number into the strip's offset, the active pages and the lit dot. Initialize has to
 * run first, since drags and steps do nothing while there are no pages.
 */
#include "ui/PagingScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "ui/PointerUnits.h"

namespace quadrille::ui {

void PagingScrollView::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (rect_ == nullptr) rect_ = &gameObject().AddComponent<RectTransform>();
  if (GetComponent<RectMask2D>() == nullptr) gameObject().AddComponent<RectMask2D>();
}

void PagingScrollView::Initialize(int pageCount) {
  // Initialize may come before the object's own Awake; a second Awake adds nothing, as it creates
  // only missing components.
  if (rect_ == nullptr) Awake();
  pageCount = std::max(1, pageCount);
  if (!buttonsWired_) {
    buttonsWired_ = true;
    if (nextButton != nullptr) nextButton->onClick.AddListener([this] { NextPage(); });
    if (previousButton != nullptr) previousButton->onClick.AddListener([this] { PreviousPage(); });
  }
  if (content_ == nullptr) {
    GameObject& strip = Engine::Current().CreateGameObject("Content", &transform());
    content_ = &strip.AddComponent<RectTransform>();
    content_->SetAnchors({0, 0}, {1, 1});
    content_->SetPivot({0, 0.5f});
    content_->SetSizeDelta({0, 0});
    content_->SetAnchoredPosition({0, 0});
  }
  for (int i = static_cast<int>(pages_.size()); i < pageCount; ++i) {
    GameObject& page =
        Engine::Current().CreateGameObject("page_" + std::to_string(i + 1), &content_->transform());
    RectTransform& rect = page.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    pages_.push_back(&rect);
  }
  if (dotContainer != nullptr) {
    // Many pages close their dots up, so the row keeps to its container.
    const float room = dotContainer->rect().width;
    // Ten pages in a row 300 wide get 300 / 10 = 30 instead of 48, and the dots shrink to 30 * 0.8
    // = 24.
    const float spacing =
        room > 0 ? std::min(dotSpacing, room / static_cast<float>(pageCount)) : dotSpacing;
    const float size = std::min(dotSize.x, spacing * 0.8f);
    for (int i = static_cast<int>(dots_.size()); i < pageCount; ++i) {
      GameObject& dot = Engine::Current().CreateGameObject("dot_" + std::to_string(i + 1),
                                                           &dotContainer->transform());
      Image& image = dot.AddComponent<Image>();
      image.sprite = dotSprite;
      image.preserveAspect = true;
      image.raycastTarget = false;
      RectTransform& rect = dot.AddComponent<RectTransform>();
      rect.SetSizeDelta({size, size * dotSize.y / dotSize.x});
      rect.SetAnchoredPosition(
          {(static_cast<float>(i) - static_cast<float>(pageCount - 1) * 0.5f) * spacing, 0});
      dots_.push_back(&image);
    }
  }
  // No real width or dot index is -1, so the SetPage below lays out the pages and colours the dots
  // afresh, new ones included.
  laidOutWidth_ = -1;
  shownDot_ = -1;
  SetPage(currentPage_);
}

RectTransform* PagingScrollView::GetPage(int page) const {
  return page >= 0 && page < PageCount() ? pages_[static_cast<size_t>(page)] : nullptr;
}

int PagingScrollView::Clamp(int page) const {
  return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

float PagingScrollView::PageWidth() const {
  return rect_ != nullptr ? rect_->rect().width : 0.0f;
}

void PagingScrollView::SetPage(int page) {
  settling_ = false;
  dragging_ = false;
  wheelRemainder_ = 0;
  currentPage_ = Clamp(page);
  position_ = static_cast<float>(currentPage_);
  Apply();
  UpdateControls();
}

void PagingScrollView::NextPage() {
  Step(1);
}

void PagingScrollView::PreviousPage() {
  Step(-1);
}

void PagingScrollView::Step(int pages) {
  if (dragging_ || pages_.empty()) return;
  // During a slide the step counts from its target, so two quick presses on page 0 lead to page 2.
  const int from = settling_ ? settleTo_ : currentPage_;
  const int to = Clamp(from + pages);
  if (to == from) return;
  SettleOn(to);
}

void PagingScrollView::SettleOn(int page) {
  settling_ = true;
  // Starts from wherever the strip is, so a released drag or an interrupted slide goes on without
  // a jump; currentPage_ keeps its old value until the slide ends.
  settleFrom_ = position_;
  settleTo_ = Clamp(page);
  settleTime_ = 0;
  UpdateControls();
}

void PagingScrollView::OnBeginDrag(const PointerEventData& data) {
  if (pages_.empty()) return;
  // A slide under way is caught where it is.
  settling_ = false;
  dragging_ = true;
  dragStartPosition_ = position_;
  velocity_ = 0;
  lastDragX_ = data.pressPosition.x;
  lastDragTime_ = Engine::Current().time();
  OnDrag(data);
}

void PagingScrollView::OnDrag(const PointerEventData& data) {
  if (!dragging_) return;
  const float width = PageWidth() * ScreenPixelsPerUnit(transform());
  if (width <= 0) return;
  // With a page 500 pixels wide, a pointer 250 pixels left of the press adds 0.5 page, as moving
  // left brings later pages.
  float position = dragStartPosition_ - (data.position.x - data.pressPosition.x) / width;
  const float last = static_cast<float>(PageCount() - 1);
  // Past an end the pull is halved, then capped: -0.3 becomes -0.15, and -0.6 becomes -0.2 with
  // the default overscroll.
  if (position < 0) position = std::max(-overscroll, position * 0.5f);
  if (position > last) position = std::min(last + overscroll, last + (position - last) * 0.5f);
  position_ = position;

  // The speed is sampled on moves only: the release's frame, still, does not slow a fling.
  const double now = Engine::Current().time();
  const float dt = static_cast<float>(now - lastDragTime_);
  if (dt > 0 && data.position.x != lastDragX_) {
    const float speed = -(data.position.x - lastDragX_) / width / dt;
    velocity_ = 0.6f * speed + 0.4f * velocity_;  // smoothed over the last few frames
    lastDragX_ = data.position.x;
    lastDragTime_ = now;
  }
  Apply();
}

void PagingScrollView::OnEndDrag(const PointerEventData& data) {
  if (!dragging_) return;
  OnDrag(data);
  dragging_ = false;
  const bool held = Engine::Current().time() - lastDragTime_ > flingHoldTime;
  int target = static_cast<int>(std::lround(position_));
  if (!held && velocity_ >= flingSpeed) {
    // A fling forward at 1.2 goes to 2 although 1 is nearer; past the last page the result is too
    // high and SettleOn clamps it.
    target = static_cast<int>(std::floor(position_)) + 1;
  } else if (!held && velocity_ <= -flingSpeed) {
    target = static_cast<int>(std::ceil(position_)) - 1;
  }
  SettleOn(target);
}

void PagingScrollView::OnScroll(const PointerEventData& data) {
  if (dragging_) return;
  // Turning the wheel down, or to the right, goes on; a trackpad's small turns add up.
  wheelRemainder_ += data.scrollDelta.x - data.scrollDelta.y;
  // Three turns of 0.4 make 1.2: one step, with 0.2 kept. A single turn of 3 also moves one page,
  // and its whole part is used up.
  const int whole = static_cast<int>(std::trunc(wheelRemainder_));
  if (whole == 0) return;
  wheelRemainder_ -= static_cast<float>(whole);
  Step(whole > 0 ? 1 : -1);
}

void PagingScrollView::Update() {
  if (settling_) {
    settleTime_ += Time::deltaTime();
    const float u = settleDuration > 0 ? std::min(1.0f, settleTime_ / settleDuration) : 1.0f;
    // Cubic ease-out: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is done.
    const float eased = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
    position_ = settleFrom_ + (static_cast<float>(settleTo_) - settleFrom_) * eased;
    if (u >= 1.0f) {
      // The state is final before the event, so a listener reads the new page and may call
      // SetPage; the return keeps this call from touching the strip after it.
      settling_ = false;
      position_ = static_cast<float>(settleTo_);
      currentPage_ = settleTo_;
      Apply();
      UpdateControls();
      OnPageChanged.Invoke();
      return;
    }
  }
  Apply();
}

void PagingScrollView::Apply() {
  if (content_ == nullptr) return;
  const float width = PageWidth();
  // The width check has to come before the early return, or a resize at rest would leave the pages
  // at their old size.
  if (width != laidOutWidth_) LayoutPages(width);
  if (position_ == appliedPosition_) return;
  appliedPosition_ = position_;
  content_->SetAnchoredPosition({-position_ * width, 0});
  // Only the pages at least partly in the window are drawn.
  for (size_t i = 0; i < pages_.size(); ++i) {
    // At 1.5 pages 1 and 2 are active; at exactly 1 the neighbours are a full page away and switch
    // off.
    const bool seen = std::fabs(static_cast<float>(i) - position_) < 1.0f;
    if (pages_[i]->gameObject().activeSelf() != seen) pages_[i]->gameObject().SetActive(seen);
  }
  const int dot = Clamp(static_cast<int>(std::lround(position_)));
  if (dot != shownDot_) {
    shownDot_ = dot;
    for (size_t i = 0; i < dots_.size(); ++i)
      dots_[i]->SetColor(static_cast<int>(i) == dot ? dotOnColor : dotOffColor);
  }
}

void PagingScrollView::LayoutPages(float width) {
  laidOutWidth_ = width;
  appliedPosition_ = position_ + 1;  // place the strip again for the new width
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->SetSizeDelta({width, 0});
    pages_[i]->SetAnchoredPosition({static_cast<float>(i) * width, 0});
  }
}

void PagingScrollView::UpdateControls() {
  // A slide counts as already arrived, so the next button is disabled as soon as a slide to the
  // last page starts.
  const int page = settling_ ? settleTo_ : currentPage_;
  if (previousButton != nullptr) previousButton->interactable = page > 0;
  if (nextButton != nullptr) nextButton->interactable = page < PageCount() - 1;
}

}  // namespace quadrille::ui
