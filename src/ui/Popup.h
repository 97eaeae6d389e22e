// The base of every popup: a modal panel over the screens that fades, zooms or slides in, hands
// its input to OnShowing and reports its closing to the one who opened it. Popups are opened and
// closed by id through PopupManager, which keeps the list of open ids the game pauses on.
//
// A popup that overrides one overload of Hide or OnShowing adds `using Popup::Hide;` (or
// `using Popup::OnShowing;`) so the others stay callable on it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/AnimationCurve.h"

namespace quadrille {

class RectTransform;

// Values of mixed types handed to a popup when it opens and back when it closes: a list of
// std::any, read with std::any_cast (Popup::TextAt reads a text). No data is an empty list.
using PopupData = std::vector<std::any>;
// Told once per close: whether the popup was cancelled, and what it hands back.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;
// An action a popup may run on its own (a tutorial step's "next").
using PopupAction = std::function<void()>;

class Popup : public MonoHandler {
 public:
  enum class AnimType {
    Fade = 0,
    Zoom = 1,
    LeftToRight = 2,
    RightToLeft = 3,
    TopToBottom = 4,
    BottomToTop = 5
  };

  // Set with the scene.
  bool canBackClosePopup = false;  // the back key may close it
  bool skipAddPopup = false;       // showing it does not count as a popup being open
  float animDuration = 0;          // seconds, for the show and the hide animation
  AnimType animType = AnimType::Fade;
  AnimationCurve animCurve = AnimationCurve::Linear(0, 0, 1, 1);  // the zoom's easing
  RectTransform* animContainer = nullptr;  // the inner panel that zooms or slides

  // Run time.
  bool isShowing = false;           // from Show until the hide animation has ended
  bool isPlayingAnimation = false;  // while the show animation runs
  PopupClosed callback;             // the close callback given to the last Show

  // Once, when the popup manager is made.
  virtual void Initialize() {}
  // Closes the popup without data; the object is switched off when the fade ends.
  virtual void Hide(bool cancelled);
  virtual void Hide(bool cancelled, bool visibleObject);
  // After the show animation has started: the data it was opened with (empty when none) ...
  virtual void OnShowing(const PopupData& inData);
  // ... then the action it was opened with (empty when none).
  virtual void OnShowing(const PopupAction& actionCallBack);
  // When the hide has begun; the base takes the popup off the manager's active list.
  virtual void OnHiding();

  // Shows the popup. The callback is stored even when the popup is already showing, in which
  // case nothing else happens.
  void Show(const PopupData& inData, PopupClosed closed, PopupAction actionCallBack);
  // Closes the popup: the callback runs at once, its id leaves the open list, and the fade-out
  // starts; at its end the object is left active exactly when visibleObject. Ignored while the
  // popup is hidden or its show animation runs; accepted again during the fade-out.
  void Hide(bool cancelled, const PopupData& outData, bool visibleObject);

  bool CanBackClosePopup() const { return canBackClosePopup; }
  bool SkipAddPopup() const { return skipAddPopup; }

  // The text at index of the data (a std::string or a C string), or empty.
  static std::string TextAt(const PopupData& data, size_t index);

 protected:
  // A popup switched off by anything else is hidden: it can be shown again.
  void OnDisable() override;

 private:
  void PlayShowAnimation();
};

}  // namespace quadrille
