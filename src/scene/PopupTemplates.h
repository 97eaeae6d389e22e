// The look every popup shares, and the general popups built on it. A popup is a full-screen dim
// that takes every press, with a panel in the middle (the part that zooms or slides), a title
// along the panel's top and a close button at its top-right corner. A new popup makes its frame
// with MakeFrame, adds its Popup component to the frame's root, and fills the panel.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace quadrille {

class AnimationCurve;
class Button;
class Canvas;
class GameObject;
class MessagePopup;
class Popup;
class RectTransform;
class RewardBreakPopup;
class Text;
class Transform;

// The parts of a popup's frame.
struct PopupFrame {
  GameObject* root = nullptr;      // the dim; the Popup component goes here
  RectTransform* panel = nullptr;  // the popup's animContainer
  Text* title = nullptr;
  Button* closeButton = nullptr;
};

class PopupTemplates {
 public:
  // Above the play field, the header and its effects, below the banner strip.
  static constexpr int kPopupOrder = 200;
  static constexpr float kMessageAnimDuration = 0.3f;
  static constexpr float kRewardBreakAnimDuration = 0.25f;

  static const Color kDim;        // the full-screen shade behind a popup
  static const Color kPanelText;  // text on the light panel

  // A zoom that overshoots a little and settles, so a panel seems to pop out of the screen.
  static AnimationCurve PopCurve();
  // The popup zooms its frame's panel in and out along PopCurve over duration seconds.
  static void ZoomIn(Popup& popup, const PopupFrame& frame, float duration);
  // The layer all popups lie in.
  static Canvas& MakePopupCanvas();
  // A frame of the panel's size under parent (the popup canvas), switched off until shown.
  static PopupFrame MakeFrame(const std::string& name, Transform& parent, Vector2 panelSize,
                              const std::string& title);
  // The general message popup: it zooms in and the back key may close it.
  static MessagePopup& BuildMessagePopup(Transform& parent);
  // The reward break of the offline ads: it fades in and the back key may close it.
  static RewardBreakPopup& BuildRewardBreakPopup(Transform& parent);
};

}  // namespace quadrille
