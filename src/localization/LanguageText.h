// Binds a label to one word of the language tables: the label shows its key's word of the
// current language as soon as it is first active, and again after every change of language,
// hidden or not.
#pragma once

#include <memory>

#include "core/MonoHandler.h"
#include "localization/LanguageType.h"

namespace quadrille {

class Text;

class LanguageText : public MonoHandler {
 public:
  LanguageText() = default;
  // A label added outside the scene's construction wakes at once, so its key comes with it:
  // AddComponent<LanguageText>(LanguageType::play).
  explicit LanguageText(LanguageType type) : languageType(type) {}

  LanguageType languageType = LanguageType::play;
  // The label's text; its object's own text when left unset.
  Text* languageText = nullptr;

  // Shows the current word for the key; a freeGoldInfor label keeps its text.
  void UpdateLanguage();

 protected:
  // Takes the label and listens for changes of language.
  void Awake() override;
  // The first time it is active, it shows the current word.
  void OnEnable() override;
  // The subscription outlives the label only as a callback that does nothing.
  void OnDestroy() override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool shown_ = false;
};

}  // namespace quadrille
