// The language menu's entries, from resources/Scene/LanguageMenu.json: the name each language is
// listed under, its flag's sprite and the language it picks, in the languages' order.
#pragma once

#include <string>
#include <vector>

#include "localization/LanguageObj.h"

namespace quadrille {

class LanguageMenuLoader {
 public:
  static constexpr const char* kPath = "Scene/LanguageMenu";

  // The entries; none (logged) when the file is missing or unreadable, or an entry does not pick
  // the language of its place, and the game then lists the languages by their own names.
  static std::vector<LanguageObj> Load();
};

}  // namespace quadrille
