// Collects the log lines written while it lives, so a test can check that a failure was reported
// and what it named.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace quadrille {

class LogCapture {
 public:
  LogCapture() : wasEnabled(Log::IsEnabled()) {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view message) {
      lines.emplace_back(level, std::string(message));
    });
  }
  ~LogCapture() {
    Log::SetSink({});
    Log::SetEnabled(wasEnabled);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogLevel level) const {
    int count = 0;
    for (const auto& line : lines)
      count += line.first == level ? 1 : 0;
    return count;
  }
  bool Has(LogLevel level, std::string_view part) const {
    for (const auto& line : lines) {
      if (line.first == level && line.second.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  bool wasEnabled;
};

}  // namespace quadrille
