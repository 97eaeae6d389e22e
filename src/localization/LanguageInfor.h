// One language of the language file: its name and its text table (English until read).
#pragma once

#include <string>

#include "engine/JsonRecord.h"
#include "localization/LanguageData.h"

namespace quadrille {

struct LanguageInfor {
  std::string name;
  LanguageData languageData;
};

QUADRILLE_JSON_RECORD(LanguageInfor, name, languageData);

}  // namespace quadrille
