// The game's log: information, warnings and errors, with one switch. The game switches it off at
// start-up; --log switches it on for diagnosis. Tests may replace the sink to read the lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quadrille {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Replaces where lines go (standard error by default); an empty sink restores the default.
  static void SetSink(Sink sink);
};

}  // namespace quadrille
