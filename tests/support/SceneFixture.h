// A tiny headless scene for tests: a fresh engine, and helpers that step whole frames.
#pragma once

#include <functional>

#include "engine/Engine.h"

namespace quadrille::testing {

class SceneFixture {
 public:
  explicit SceneFixture(EngineServices services = {}, EngineOptions options = {})
      : engine(services, WithSeed(std::move(options))) {}

  // Steps n frames of dt seconds (1/60 by default).
  void StepFrames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i)
      engine.Frame(dt);
  }
  // Steps frames until the predicate holds; false when maxFrames pass first.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      engine.Frame(dt);
    }
    return predicate();
  }

  Engine engine;

 private:
  static EngineOptions WithSeed(EngineOptions options) {
    if (!options.seed) options.seed = 1;
    return options;
  }
};

}  // namespace quadrille::testing
