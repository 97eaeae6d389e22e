/*
 * Reads the menu's JSON resource and answers with the whole checked list or with an empty one, so
 * a caller never gets part of it.
 */
#include "scene/LanguageMenuLoader.h"

#include "core/JsonArray.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace quadrille {

std::vector<LanguageObj> LanguageMenuLoader::Load() {
  const auto text = Resources::LoadText(kPath);
  std::vector<LanguageObj> entries;
  std::string why;
  if (!text || !JsonArray::TryFromJson(*text, entries, &why)) {
    Log::Warning(std::string("[Language] ") + kPath + ": " + (text ? why : "missing") +
                 "; the menu lists the languages by name");
    return {};
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    // An entry's place must equal its index: a list ordered 0, 2, 1 is refused at i = 1.
    if (entries[i].languageIndex != static_cast<int>(i)) {
      Log::Warning(std::string("[Language] ") + kPath + ": entry " + std::to_string(i) +
                   " picks language " + std::to_string(entries[i].languageIndex) +
                   "; the menu lists the languages by name");
      return {};
    }
  }
  return entries;
}

}  // namespace quadrille
