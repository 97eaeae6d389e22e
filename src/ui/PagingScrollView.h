// A row of whole pages, one shown at a time: dragged with the pointer it follows, let go it
// settles on the nearest page with an eased slide, and a quick fling moves one page on. Next
// and previous buttons, the wheel and the page dots go with it. SetPage jumps without a slide
// and raises nothing; every settle that follows a swipe, a button or the wheel raises
// OnPageChanged, so its listener can fill the pages around the new one.
//
// Its own rectangle is the window onto the pages; Initialize makes the page positions side by
// side in a content strip under it (named "page_1", "page_2", ...), one dot per page, and cuts
// the drawing to the window. Only the positions that can be seen are active.
#pragma once

#include <vector>

#include "core/MonoHandler.h"
#include "engine/Color.h"
#include "engine/PointerHandler.h"
#include "engine/UIEvent.h"
#include "engine/Vector2.h"

namespace quadrille {

class Button;
class Image;
class RectTransform;
struct Sprite;

namespace ui {

class PagingScrollView : public MonoHandler, public PointerHandler {
 public:
  // Set with the scene, before Initialize.
  RectTransform* dotContainer = nullptr;  // the dots are laid out in a row across its middle
  Button* nextButton = nullptr;
  Button* previousButton = nullptr;
  const Sprite* dotSprite = nullptr;
  Vector2 dotSize{30, 30};
  float dotSpacing = 48;  // from one dot's middle to the next (less when the row would not fit)
  Color dotOnColor = Color::White();
  Color dotOffColor{1, 1, 1, 0.35f};
  float settleDuration = 0.3f;  // seconds of the eased slide onto a page
  // Speed at the release, in page widths a second, from which a swipe moves one page on
  // whatever distance it covered.
  float flingSpeed = 0.8f;
  // A drag pointer held still this long before the release is no fling.
  float flingHoldTime = 0.1f;
  // How far past the first or the last page the pages can be pulled, in page widths; the pull
  // goes at half the pointer's pace.
  float overscroll = 0.2f;

  // After a settle that a swipe, a button or the wheel began (SetPage raises nothing).
  UIEvent OnPageChanged;

  // Makes pageCount page positions and dots (at least one page), and wires the buttons.
  void Initialize(int pageCount);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The page position's rectangle, or nullptr outside 0 .. PageCount() - 1.
  RectTransform* GetPage(int page) const;
  // The page the view rests on (during a drag or a slide: the one it last rested on).
  int CurrentPage() const { return currentPage_; }
  // Where the view is now, in pages (fractions during a drag or a slide).
  float ScrollPosition() const { return position_; }
  bool IsSettling() const { return settling_; }
  bool IsDragging() const { return dragging_; }

  // Jumps to the page (clamped to the pages there are) at once; no OnPageChanged.
  void SetPage(int page);
  // Slides one page on or back (nothing past the ends).
  void NextPage();
  void PreviousPage();

  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void Awake() override;
  // Advances the slide, and lays the pages out again when the window changed width.
  void Update() override;

 private:
  void SettleOn(int page);
  void Step(int pages);
  void Apply();
  void LayoutPages(float width);
  void UpdateControls();
  float PageWidth() const;
  int Clamp(int page) const;

  RectTransform* rect_ = nullptr;
  RectTransform* content_ = nullptr;
  std::vector<RectTransform*> pages_;
  std::vector<Image*> dots_;
  int currentPage_ = 0;
  float position_ = 0;
  float laidOutWidth_ = -1;
  float appliedPosition_ = -1;
  int shownDot_ = -1;

  bool settling_ = false;
  float settleFrom_ = 0;
  int settleTo_ = 0;
  float settleTime_ = 0;

  bool dragging_ = false;
  float dragStartPosition_ = 0;
  float velocity_ = 0;  // pages a second, toward later pages
  float lastDragX_ = 0;
  double lastDragTime_ = 0;
  float wheelRemainder_ = 0;
  bool buttonsWired_ = false;
};

}  // namespace ui
}  // namespace quadrille
