/*
 * Filters each line through one on/off switch, then hands it to the installed sink or, when that
 * is empty, prints it to standard error with its level.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace quadrille {
namespace {

// The flag lives inside the function, so it is ready even when another static object logs during
// start-up.
bool& EnabledFlag() {
  static bool enabled = true;
  return enabled;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (!EnabledFlag()) return;
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
}

void Log::SetEnabled(bool enabled) {
  EnabledFlag() = enabled;
}
bool Log::IsEnabled() {
  return EnabledFlag();
}
void Log::SetSink(Sink sink) {
  CurrentSink() = std::move(sink);
}

}  // namespace quadrille
