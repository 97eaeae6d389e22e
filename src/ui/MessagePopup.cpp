/*
 * Fills a popup's texts from positional data and closes it through the base's Hide, with a word
 * that names the button pressed. Awake has to run before the first OnShowing, which moves the OK
 * button that Awake measures.
 */
#include "ui/MessagePopup.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace quadrille {

void MessagePopup::Awake() {
  if (okButton != nullptr) {
    // Read before OnShowing can move the button to 0, so the paired place is kept for later
    // showings.
    if (auto* rect = okButton->GetComponent<RectTransform>()) okPairX_ = rect->anchoredPosition().x;
  }
  if (okButton != nullptr) okButton->onClick.AddListener([this] { OnEventOk(); });
  if (cancelButton != nullptr) cancelButton->onClick.AddListener([this] { OnEventCancel(); });
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { OnEventClose(); });
}

void MessagePopup::OnShowing(const PopupData& inData) {
  if (titleText != nullptr) titleText->SetText(TextAt(inData, 0));
  if (messageText != nullptr) messageText->SetText(TextAt(inData, 1));
  const std::string ok = TextAt(inData, 2);
  if (okLabel != nullptr) okLabel->SetText(ok.empty() ? defaultOkLabel : ok);
  const std::string cancel = TextAt(inData, 3);
  if (cancelLabel != nullptr) cancelLabel->SetText(cancel);
  if (cancelButton != nullptr) cancelButton->gameObject().SetActive(!cancel.empty());
  if (okButton != nullptr) {
    if (auto* rect = okButton->GetComponent<RectTransform>()) {
      // The x is set on each showing, because the same popup may open with one button and next
      // time with two.
      rect->SetAnchoredPosition({cancel.empty() ? 0.0f : okPairX_, rect->anchoredPosition().y});
    }
  }
}

void MessagePopup::OnEventOk() {
  Hide(false, PopupData{std::string(OK)}, false);
}

void MessagePopup::OnEventCancel() {
  Hide(true, PopupData{std::string(CANCEL)}, false);
}

void MessagePopup::OnEventClose() {
  Hide(true, PopupData{std::string(CLOSE)}, false);
}

}  // namespace quadrille
