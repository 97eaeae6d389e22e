// Opens web addresses in the user's browser with SDL_OpenURL, and only http and https ones:
// the address may come from a stored setting, so nothing else is handed to the system.
//
// Implements: OpenURL for http and https addresses with a host, through SDL_OpenURL.
// Does not: open other schemes (file, mailto, custom), paths or programs, or start a shell.
#pragma once

#include <functional>
#include <string>

#include "engine/IPlatformShell.h"

namespace quadrille {

class SdlPlatformShell final : public IPlatformShell {
 public:
  // What hands a checked address to the system; SDL_OpenURL unless another is given (tests).
  using Opener = std::function<bool(const std::string& url)>;

  explicit SdlPlatformShell(Opener opener = {});

  bool OpenURL(const std::string& url) override;

  // An http(s) address with a host and no spaces or control characters (WebAddress).
  static bool IsWebAddress(const std::string& url);

 private:
  Opener opener_;
};

}  // namespace quadrille
