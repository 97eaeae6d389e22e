/*
 * Whatever goes wrong, Read returns at least one language, so callers can rely on a first entry.
 * Load only fetches the text and leaves the judging to Read.
 */
#include "localization/LanguageFile.h"

#include "core/JsonArray.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace quadrille {
namespace {

std::vector<LanguageInfor> EnglishOnly(const std::string& reason) {
  Log::Error(std::string("[Language] ") + reason + "; the game shows English only");
  LanguageInfor english;
  // Only the name needs setting: the text table already holds English by its field defaults.
  english.name = LanguageFile::kFallbackName;
  return {english};
}

}  // namespace

std::vector<LanguageInfor> LanguageFile::Read(const std::optional<std::string>& text) {
  if (!text) return EnglishOnly(std::string("No language file at ") + kPath);
  std::vector<LanguageInfor> languages;
  std::string error;
  // On failure, anything already parsed into languages is dropped in favour of the fallback.
  if (!JsonArray::TryFromJson(*text, languages, &error)) {
    return EnglishOnly(std::string("The language file ") + kPath + " cannot be read: " + error);
  }
  if (languages.empty()) {
    return EnglishOnly(std::string("The language file ") + kPath + " lists no language");
  }
  return languages;
}

std::vector<LanguageInfor> LanguageFile::Load() {
  return Read(Resources::LoadText(kPath));
}

}  // namespace quadrille
