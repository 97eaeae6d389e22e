// Web addresses through SDL_OpenURL; what it implements and what not: SdlPlatformShell.h.

#include "platform/sdl/SdlPlatformShell.h"

#include <SDL.h>

#include <utility>

#include "engine/Log.h"
#include "engine/WebAddress.h"

namespace quadrille {

SdlPlatformShell::SdlPlatformShell(Opener opener) : opener_(std::move(opener)) {
  // Calling an empty std::function throws, so the default is filled in here and OpenURL can call
  // opener_ without a check.
  if (!opener_) {
    opener_ = [](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) == 0) return true;
      Log::Error("could not open " + url + ": " + SDL_GetError());
      return false;
    };
  }
}

bool SdlPlatformShell::IsWebAddress(const std::string& url) {
  return WebAddress::IsWebAddress(url);
}

bool SdlPlatformShell::OpenURL(const std::string& url) {
  // Checked here rather than in the opener, so the rule also holds for an opener passed in.
  if (!IsWebAddress(url)) {
    Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  return opener_(url);
}

}  // namespace quadrille
