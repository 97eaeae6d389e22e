// Which texts may be handed to a browser as a web address. The address the game opens may come
// from a stored setting, so only plain http and https addresses are let through: never a file,
// a script, a custom scheme or something with spaces that a system call could split.
#pragma once

#include <string>

namespace quadrille {

class WebAddress {
 public:
  // An http(s) address with a host and no spaces or control characters.
  static bool IsWebAddress(const std::string& url);
};

}  // namespace quadrille
