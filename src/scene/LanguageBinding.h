// Binds the scene's static labels to their words: the label shows the current language's word
// at once and follows every change of language.
#pragma once

#include "localization/LanguageType.h"

namespace quadrille {

class Button;
class Text;

class LanguageBinding {
 public:
  static Text& Bind(Text& label, LanguageType key);
  // The button's own label.
  static void BindButton(Button& button, LanguageType key);
};

}  // namespace quadrille
