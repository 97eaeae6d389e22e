// The two reports a run leaves for tools and tests: the summary line and the state dump. Their
// keys are a contract: scripts read them by name.
#include "app/GameReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "scene/SceneBuilder.h"

namespace quadrille {
namespace {

// An object's keys in its order (sorted for a plain json, as written for an ordered one).
template <typename JsonObject>
std::vector<std::string> Keys(const JsonObject& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items())
    keys.push_back(key);
  return keys;
}

TEST(GameReportTest, SummaryAndStateDumpKeys) {
  MemoryPreferencesStore store;
  EngineServices services;
  services.prefs = &store;
  EngineOptions options;
  options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
  options.seed = 7;
  Engine engine(services, options);
  std::string error;
  ASSERT_TRUE(SceneBuilder::Build(engine, SceneOptions{"challenge"}, &error)) << error;
  for (int i = 0; i < 40; ++i)
    engine.Frame(1.0f / 60);  // the tray has arrived

  const auto summary = nlohmann::ordered_json::parse(GameReport::Summary(engine));
  EXPECT_EQ(Keys(summary),
            (std::vector<std::string>{"mode", "level", "result", "moves", "score", "bestScore",
                                      "linesCleared", "gold", "frames"}));
  EXPECT_EQ(summary["mode"], "CHALLENGE");
  EXPECT_EQ(summary["result"], "running");

  // The dump's keys in any order: it is read by name.
  const auto state = nlohmann::json::parse(GameReport::StateDump(engine));
  EXPECT_EQ(Keys(state),
            (std::vector<std::string>{
                "backKeys",  "bestScore",    "boardScreen", "boardType", "booster",      "calendar",
                "cells",     "frames",       "gameMode",    "gold",      "goldInFlight", "grid",
                "lastLevel", "linesCleared", "moves",       "popups",    "saveProblem",  "score",
                "screen",    "screenSize",   "targets",     "tray"}));
  EXPECT_EQ(state["gameMode"], "CHALLENGE");
  EXPECT_EQ(state["booster"], "NONE");
  EXPECT_EQ(state["boardType"], "Classic_10x10");
  ASSERT_EQ(state["grid"].size(), 10u);
  for (const auto& row : state["grid"])
    EXPECT_EQ(row.size(), 10u);
  ASSERT_EQ(state["cells"].size(), 100u) << "every cell, with its block id and status";
  EXPECT_EQ(Keys(state["cells"][0]), (std::vector<std::string>{"blockStatus", "id", "x", "y"}));
  // Screen places in output pixels from the top-left corner: the tray sits below the board.
  const auto& board = state["boardScreen"];
  EXPECT_GE(board["left"].get<float>(), 0.0f);
  EXPECT_LT(board["left"].get<float>(), board["right"].get<float>());
  EXPECT_LE(board["right"].get<float>(), static_cast<float>(engine.screenWidth()));
  EXPECT_GE(board["top"].get<float>(), 0.0f);
  EXPECT_LT(board["top"].get<float>(), board["bottom"].get<float>());
  ASSERT_EQ(state["tray"].size(), 3u);
  for (const auto& slot : state["tray"]) {
    EXPECT_GT(slot["screen"]["y"].get<float>(), board["bottom"].get<float>());
    EXPECT_LT(slot["screen"]["y"].get<float>(), static_cast<float>(engine.screenHeight()));
    EXPECT_EQ(Keys(slot), (std::vector<std::string>{"blocks", "canSelect", "currentRotationIndex",
                                                    "pieceID", "screen"}));
  }
}

}  // namespace
}  // namespace quadrille
