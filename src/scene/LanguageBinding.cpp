#include "scene/LanguageBinding.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localization/ILanguageHost.h"
#include "localization/LanguageText.h"

namespace quadrille {

Text& LanguageBinding::Bind(Text& label, LanguageType key) {
  LanguageText& binding = label.gameObject().AddComponent<LanguageText>(key);
  binding.languageText = &label;
  // The scene is built before the languages are read, so this is the English word; the label
  // takes the chosen language's when it first shows.
  if (const std::string* word = ILanguageHost::English().Field(key)) label.SetText(*word);
  return label;
}

void LanguageBinding::BindButton(Button& button, LanguageType key) {
  if (Text* label = button.gameObject().GetComponentInChildren<Text>(true)) Bind(*label, key);
}

}  // namespace quadrille
