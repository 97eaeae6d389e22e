#include "engine/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quadrille {
namespace {

// prefix is in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test goes first because std::equal reads prefix.size() characters of text unchecked.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

bool WebAddress::IsWebAddress(const std::string& url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = std::string_view(url).substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = std::string_view(url).substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return false;  // no host
  }
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Compared unsigned: as a negative char, a UTF-8 byte such as 0xC3 would count as below 0x20.
    return byte <= 0x20 || byte == 0x7F;
  });
}

}  // namespace quadrille
