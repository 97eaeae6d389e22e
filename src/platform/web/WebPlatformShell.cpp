// Web addresses in a new tab; what it implements and what not: WebPlatformShell.h.
#include "platform/web/WebPlatformShell.h"

#include "engine/Log.h"
#include "engine/WebAddress.h"

extern "C" void quadrille_shell_open(const char* url);

namespace quadrille {

bool WebPlatformShell::OpenURL(const std::string& url) {
  if (!WebAddress::IsWebAddress(url)) {
    Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  quadrille_shell_open(url.c_str());
  return true;
}

}  // namespace quadrille
