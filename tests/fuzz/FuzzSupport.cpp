// What every fuzz target shares: the quiet log, the one engine, the failure report, and the
// table of targets the replay program looks names up in.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace quadrille::fuzz {

std::vector<std::pair<std::string, Body>>& Targets() {
  static std::vector<std::pair<std::string, Body>> targets;
  return targets;
}

bool Register(std::string_view name, Body body) {
  Targets().emplace_back(std::string(name), body);
  return true;
}

void EnsureEngine() {
  // Millions of inputs each log their refusal; the game runs with the log off too.
  Log::SetEnabled(false);
  static const std::unique_ptr<Engine> engine = [] {
    EngineOptions options;
    options.seed = 1;
    options.today = "2024-03-15";
    return std::make_unique<Engine>(EngineServices{}, options);
  }();
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace quadrille::fuzz

#if defined(QUADRILLE_LIBFUZZER)
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quadrille::fuzz::EnsureEngine();
  return 0;
}
#endif
