// Opens web addresses in a new tab of the browser, and only http and https ones: the address
// may come from a stored setting, so nothing else is handed to the page.
//
// Implements: OpenURL for http and https addresses with a host (WebAddress), through
// window.open with noopener, so the new tab cannot reach back into the game's page.
// Does not: open other schemes (file, javascript, data, mailto), navigate the game's own page,
// or tell whether a popup blocker stopped the tab.
#pragma once

#include <string>

#include "engine/IPlatformShell.h"

namespace quadrille {

class WebPlatformShell final : public IPlatformShell {
 public:
  bool OpenURL(const std::string& url) override;
};

}  // namespace quadrille
