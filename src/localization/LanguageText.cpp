#include "localization/LanguageText.h"

#include "core/SceneInterface.h"
#include "engine/Text.h"
#include "localization/ILanguageHost.h"

namespace quadrille {

void LanguageText::Awake() {
  if (languageText == nullptr) languageText = GetComponent<Text>();
  if (ILanguageHost* host = SceneInterface<ILanguageHost>::Find()) {
    // The callback holds its own share of the flag, so it can test it after the label is gone,
    // before touching this.
    host->LanguageChanged() += [this, alive = alive_] {
      if (*alive) UpdateLanguage();
    };
  }
}

void LanguageText::OnEnable() {
  // Later activations need no refresh, because the language event reaches hidden labels too.
  if (shown_) return;
  shown_ = true;
  UpdateLanguage();
}

void LanguageText::OnDestroy() {
  *alive_ = false;
}

void LanguageText::UpdateLanguage() {
  if (languageText == nullptr) return;
  if (const std::string* word = ILanguageHost::Current().Field(languageType)) {
    languageText->SetText(*word);
  }
}

}  // namespace quadrille
