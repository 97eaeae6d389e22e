// Reads the language file: a JSON list (the "private_ad" form) of languages, each a name and a
// text table keyed by field name. A table that lacks a field keeps its English word there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localization/LanguageInfor.h"

namespace quadrille {

class LanguageFile {
 public:
  // Where the languages are shipped, below the resources folder.
  static constexpr const char* kPath = "Language/Language";
  // The name of the one language used when the file cannot be used.
  static constexpr const char* kFallbackName = "ENGLISH";

  // The languages of the text, in file order. No text, text that is not the list form, or an
  // empty list gives English alone, named "ENGLISH", and the reason is logged.
  static std::vector<LanguageInfor> Read(const std::optional<std::string>& text);
  // Reads the shipped file of the running engine.
  static std::vector<LanguageInfor> Load();
};

}  // namespace quadrille
