// The few things the game asks of the machine besides drawing and sound.
#pragma once

#include <string>

namespace quadrille {

class IPlatformShell {
 public:
  virtual ~IPlatformShell() = default;
  // Opens a web address in the user's browser through the platform's own call (never a shell).
  virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace quadrille
