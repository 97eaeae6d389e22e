/*
 * Builds the object trees of two popups, a message box and a reward countdown, and hands their
 * parts to the popup components. Both start from MakeFrame, which gives a full-screen dim with a
 * panel, title and close button on it, switched off. The builder then adds its popup component to
 * the frame's root, sets how it animates, and creates the remaining parts under the panel. Each
 * part the component has to change later is stored in one of its fields, so a new part needs that
 * link too.
 */
#include "scene/PopupTemplates.h"

#include "engine/AnimationCurve.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "gameflow/RewardBreakPopup.h"
#include "scene/Anchors.h"
#include "scene/LanguageBinding.h"
#include "scene/UiFactory.h"
#include "ui/MessagePopup.h"
#include "ui/Popup.h"

namespace quadrille {
namespace {

using namespace anchor;

constexpr Vector2 kCloseSize{120, 120};
// The close button sits on the panel's corner, half outside it, where a thumb finds it.
constexpr Vector2 kCloseInset{-30, -30};
constexpr int kTitleSize = 72;
constexpr int kMessageSize = 54;

constexpr Vector2 kMessagePanel{880, 720};
constexpr Vector2 kMessageButton{360, 150};
constexpr float kMessageButtonsY = -230;
// Measured centre to centre: at x = +200 and -200, buttons 360 wide leave a gap of 40 between
// them.
constexpr float kMessageButtonsApart = 400;

constexpr Vector2 kBreakPanel{880, 900};
constexpr Vector2 kBarSize{640, 44};
const Color kBarTrack = Color::FromHex(0xD7DDF2);
const Color kBarFill = Color::FromHex(0xFFC93C);
const Color kCountdownColour = Color::FromHex(0x3D7BFF);

}  // namespace

AnimationCurve PopupTemplates::PopCurve() {
  // The value overshoots to 1.08 at 0.7 and settles at 1 by the end, which gives the zoom its
  // bounce. The last key must stay at 1, or the panel would come to rest at another size.
  return AnimationCurve({{0, 0, 0, 2.6f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}

const Color PopupTemplates::kDim = Color(0.02f, 0.03f, 0.09f, 0.72f);
const Color PopupTemplates::kPanelText = Color::FromHex(0x27306B);

Canvas& PopupTemplates::MakePopupCanvas() {
  return UiFactory::MakeCanvas("Popup Canvas", kPopupOrder);
}

// The root is the dim itself and the panel its child, so switching the root on or off takes the
// whole popup with it. The caller gets pointers to the parts and must still add a popup component
// to the root.
PopupFrame PopupTemplates::MakeFrame(const std::string& name, Transform& parent, Vector2 panelSize,
                                     const std::string& title) {
  PopupFrame frame;
  RectTransform& dim = UiFactory::MakeStretched(name, parent);
  frame.root = &dim.gameObject();
  // A canvas group's alpha applies to everything beneath it, so dim and panel can fade as one.
  frame.root->AddComponent<CanvasGroup>();
  Image& shade = frame.root->AddComponent<Image>();
  shade.sprite = Resources::GetSprite("pixel");
  shade.SetColor(kDim);  // a raycast target: presses on the dim never reach the game below

  Image& panel =
      UiFactory::MakeImage("Panel", dim.transform(), "panel", kCentre, {0, 40}, panelSize, true);
  frame.panel = panel.rectTransform();
  // The title is 260 narrower than the panel: 620 on a panel of 880, which keeps 130 free on each
  // side, more than the close button's width of 120.
  frame.title =
      &UiFactory::MakeText("Title", panel.transform(), title, kTitleSize, {0.5f, 1}, {0, -110},
                           {panelSize.x - 260, 120}, TextAnchor::MiddleCenter, true, kPanelText);
  frame.closeButton = &UiFactory::MakeIconButton("Close", panel.transform(), "icon_close",
                                                 kTopRight, kCloseInset, kCloseSize);
  // Switched off last, so the callers add their components and parts to an inactive tree.
  frame.root->SetActive(false);
  return frame;
}

// Only the panel is given as the animated container, so the dim around it does not scale.
void PopupTemplates::ZoomIn(Popup& popup, const PopupFrame& frame, float duration) {
  popup.animType = Popup::AnimType::Zoom;
  popup.animDuration = duration;
  popup.animCurve = PopCurve();
  popup.animContainer = frame.panel;
}

MessagePopup& PopupTemplates::BuildMessagePopup(Transform& parent) {
  // Title, message and cancel label start empty; the popup gets pointers to them so that each
  // message can bring its own words.
  PopupFrame frame = MakeFrame("Message Popup", parent, kMessagePanel, "");
  MessagePopup& popup = frame.root->AddComponent<MessagePopup>();
  ZoomIn(popup, frame, kMessageAnimDuration);
  popup.canBackClosePopup = true;

  Transform& panel = frame.panel->transform();
  popup.titleText = frame.title;
  popup.closeButton = frame.closeButton;
  popup.messageText = &UiFactory::MakeText("Message", panel, "", kMessageSize, kCentre, {0, 40},
                                           {kMessagePanel.x - 140, 300}, TextAnchor::MiddleCenter,
                                           false, kPanelText);
  popup.okButton =
      &UiFactory::MakeButton("Ok", panel, "button_blue", "OK", kCentre,
                             {kMessageButtonsApart / 2, kMessageButtonsY}, kMessageButton);
  // The argument true includes inactive objects in the search, which is needed because MakeFrame
  // has already switched the root off.
  popup.okLabel = popup.okButton->gameObject().GetComponentInChildren<Text>(true);
  popup.cancelButton =
      &UiFactory::MakeButton("Cancel", panel, "button", "", kCentre,
                             {-kMessageButtonsApart / 2, kMessageButtonsY}, kMessageButton);
  popup.cancelLabel = popup.cancelButton->gameObject().GetComponentInChildren<Text>(true);
  return popup;
}

RewardBreakPopup& PopupTemplates::BuildRewardBreakPopup(Transform& parent) {
  PopupFrame frame = MakeFrame("Reward Break Popup", parent, kBreakPanel, "Reward");
  // The title follows the language through this binding; the literal given to MakeFrame is just
  // its first text.
  LanguageBinding::Bind(*frame.title, LanguageType::reward);
  RewardBreakPopup& popup = frame.root->AddComponent<RewardBreakPopup>();
  popup.animType = Popup::AnimType::Fade;
  popup.animDuration = kRewardBreakAnimDuration;
  popup.animContainer = frame.panel;
  popup.canBackClosePopup = true;
  popup.closeButton = frame.closeButton;

  Transform& panel = frame.panel->transform();
  // The gold of the reward, above the count: the picture says what the wait is for.
  UiFactory::MakePicture("Coin", panel, "coin", kCentre, {0, 150}, {200, 200});
  popup.countdownText =
      &UiFactory::MakeText("Countdown", panel, "", 190, kCentre, {0, -110}, {400, 220},
                           TextAnchor::MiddleCenter, true, kCountdownColour);
  Image& track = UiFactory::MakeImage("Progress", panel, "pixel", kCentre, {0, -290}, kBarSize);
  track.SetColor(kBarTrack);
  track.raycastTarget = false;
  Image& fill = UiFactory::MakeImage("Fill", track.transform(), "pixel", kCentre, {0, 0}, kBarSize);
  fill.SetColor(kBarFill);
  fill.raycastTarget = false;
  // A filled image shows the share of itself given by fillAmount, from the left here: 0.5 would
  // show 320 of the 640 units. Its size therefore stays that of the track, and progress is changed
  // through fillAmount alone.
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = Image::kOriginLeft;
  fill.fillAmount = 0;
  popup.progressFill = &fill;
  return popup;
}

}  // namespace quadrille
