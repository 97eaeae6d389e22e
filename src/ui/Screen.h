// The base of every full-screen screen (menu, game, calendar, ...): exactly one is current, and
// ScreenManager switches between them by id with a fade or a swipe. A screen's back-key rule is
// its Back().
//
// It lives in quadrille::ui because the engine's Screen (the output size) holds the name in
// quadrille; game code writes ui::Screen.
#pragma once

#include <string>

#include "core/MonoHandler.h"
#include "ui/TransitionInfo.h"

namespace quadrille {

class CanvasGroup;

namespace ui {

class Screen : public MonoHandler {
 public:
  std::string id;
  CanvasGroup* canvasGroup = nullptr;  // set with the scene, or found when first needed
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  // Once, when the screen manager starts, before the screen is first hidden.
  virtual void Initialize() {}
  // back: this is a return along the back stack (a swipe comes from the left).
  // immediate: no time passes (the duration is 0).
  virtual void Show(bool back, bool immediate);
  // The device back key while this screen is current.
  virtual void Back() {}
  virtual void Hide(bool back, bool immediate);

  // Alpha 1 or 0, and whether it takes and blocks the pointer.
  void SetVisibility(bool isVisible);
  // The group that fades the screen: found on its object, or added there, when first needed.
  CanvasGroup& GetCanvasGroup();

 protected:
  void Transition(TransitionInfo& info, bool back, bool immediate, bool show);

 private:
  // Stops the transition still running, so the new one is not undone by the old one's end.
  void StopTransition();
};

}  // namespace ui
}  // namespace quadrille
