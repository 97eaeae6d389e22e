/*
 * Finds the host anew on each call, so a label keeps no pointer to it.
 */
#include "localization/ILanguageHost.h"

#include "core/SceneInterface.h"

namespace quadrille {

const LanguageData& ILanguageHost::Current() {
  if (const ILanguageHost* host = SceneInterface<ILanguageHost>::Find()) {
    return host->CurrentLanguageData();
  }
  return English();
}

const LanguageData& ILanguageHost::English() {
  // Built on first use and kept until exit, so the returned reference stays valid.
  static const LanguageData english;
  return english;
}

}  // namespace quadrille
