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
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
  return buffer;
}

}  // namespace quadrille
