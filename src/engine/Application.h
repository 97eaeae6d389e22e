// The application as a whole: frame rate, quitting, web addresses and the install identifier.
#pragma once

#include <string>

namespace quadrille {

class Application {
 public:
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  static void Quit();
  // Opens the address through the platform's own call; false when there is no way to.
  static bool OpenURL(const std::string& url);
  // A random identifier made on first use and kept in the preferences store.
  static std::string installIdentifier();
  // The local date the game believes, as YYYY-MM-DD (--today, else the machine's).
  static std::string today();
  // The local time of day the game believes, in seconds from midnight: noon with --today, so a
  // date given on the command line is never at the edge of its day; else the machine's.
  static int secondsIntoDay();
};

}  // namespace quadrille
