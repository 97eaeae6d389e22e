// One entry of the language menu: the name it shows, the sprite of its flag, the language it
// picks (an index into the loaded languages) and the menu row now showing it, if any. Entry i
// picks language i, so the entries follow the languages' order.
#pragma once

#include <string>

#include "engine/JsonRecord.h"
#include "localization/ILanguageMenuRow.h"

namespace quadrille {

struct LanguageObj {
  std::string name;
  std::string icon;
  int languageIndex = -1;
  ILanguageMenuRow* languageItem = nullptr;
};

// The scene's menu list is read from a file of names, flags and indexes; the row is not stored.
QUADRILLE_JSON_RECORD(LanguageObj, name, icon, languageIndex);

}  // namespace quadrille
