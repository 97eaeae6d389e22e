// A general popup: a title, a message, one or two buttons and a close button on the game's
// panel. It is the pattern the game's own popups follow: the builder makes the look and wires
// the parts, OnShowing fills them from the data it is opened with, and each button closes it.
//
// Opened with PopupData{title, message} and optionally the first button's label and a second
// button's label (the second button shows only when it has one; alone, the first one moves to
// the middle). It closes with outData
// {"ok"} (not cancelled), {"cancel"} or {"close"} (both cancelled).
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class Button;
class Text;

class MessagePopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  static constexpr const char* OK = "ok";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* CLOSE = "close";

  // Set by the builder.
  Text* titleText = nullptr;
  Text* messageText = nullptr;
  Button* okButton = nullptr;
  Text* okLabel = nullptr;
  Button* cancelButton = nullptr;
  Text* cancelLabel = nullptr;
  Button* closeButton = nullptr;
  std::string defaultOkLabel = "OK";

  void OnShowing(const PopupData& inData) override;

  void OnEventOk();
  void OnEventCancel();
  void OnEventClose();

 protected:
  // Hooks the buttons up, the first time the popup shows.
  void Awake() override;

 private:
  float okPairX_ = 0;  // where the builder put the first button beside the second
};

}  // namespace quadrille
