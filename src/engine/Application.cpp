#include "engine/Application.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/Engine.h"
#include "engine/IPlatformShell.h"
#include "engine/IPreferencesStore.h"
#include "engine/Log.h"

namespace quadrille {
namespace {
constexpr const char* kInstallIdKey = "InstallIdentifier";
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  Engine::Current().targetFrameRate = framesPerSecond;
}

int Application::targetFrameRate() {
  return Engine::Current().targetFrameRate;
}

void Application::Quit() {
  Engine::Current().quitRequested = true;
}

bool Application::OpenURL(const std::string& url) {
  IPlatformShell* shell = Engine::Current().services().shell;
  if (shell == nullptr) {
    Log::Warning("No way to open " + url + " here");
    return false;
  }
  return shell->OpenURL(url);
}

std::string Application::installIdentifier() {
  Engine& engine = Engine::Current();
  std::string id = engine.prefs().GetString(kInstallIdKey, "");
  if (!id.empty()) return id;
  // Not from the game's random source: an identifier must differ between installs even when
  // both run with the same --seed, and making it must not shift a seeded run's sequence.
  std::random_device entropy;
  auto draw = [&entropy] { return (static_cast<unsigned long long>(entropy()) << 32) ^ entropy(); };
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%016llx%016llx", draw(), draw());
  id = buffer;
  engine.prefs().SetString(kInstallIdKey, id);
  return id;
}

std::string Application::today() {
  const std::string& given = Engine::Current().options().today;
  if (!given.empty()) return given;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // Formatted here rather than by strftime, which the browser build runs in JavaScript at
  // about a tenth of a millisecond a call: the calendar asks for the date many times while the
  // game starts.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return buffer;
}

int Application::secondsIntoDay() {
  constexpr int kNoon = 12 * 60 * 60;
  if (!Engine::Current().options().today.empty()) return kNoon;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

}  // namespace quadrille
