// Web addresses through SDL_OpenURL; what it implements and what not: SdlPlatformShell.h.

#include "platform/sdl/SdlPlatformShell.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace quadrille {
namespace {

// prefix is in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

SdlPlatformShell::SdlPlatformShell(Opener opener) : opener_(std::move(opener)) {
  if (!opener_) {
    opener_ = [](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) == 0) return true;
      Log::Error("could not open " + url + ": " + SDL_GetError());
      return false;
    };
  }
}

bool SdlPlatformShell::IsWebAddress(const std::string& url) {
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
    return byte <= 0x20 || byte == 0x7F;
  });
}

bool SdlPlatformShell::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("refused to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  return opener_(url);
}

}  // namespace quadrille
