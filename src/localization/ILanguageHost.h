// What a bound label needs of whoever owns the languages (the game manager): the table of the
// current language and the event raised after it changes. Found in the running scene; without
// one, labels show the English defaults.
#pragma once

#include "core/GameEvent.h"
#include "localization/LanguageData.h"

namespace quadrille {

class ILanguageHost {
 public:
  virtual ~ILanguageHost() = default;
  // The current language's table (the English defaults while there is none).
  virtual const LanguageData& CurrentLanguageData() const = 0;
  virtual GameEvent& LanguageChanged() = 0;

  // The current table of the running scene's host, or the English defaults without one.
  static const LanguageData& Current();
  static const LanguageData& English();
};

}  // namespace quadrille
