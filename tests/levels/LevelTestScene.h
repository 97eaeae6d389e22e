// A headless scene for the level tests: a resources folder of its own (written by the test,
// removed afterwards), the piece counts of the shipped catalogue so saved trays can be checked,
// a fresh in-memory store, the level lists, and level texts made by the game's own record code.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/BlockData.h"
#include "core/GameMode.h"
#include "core/MonoHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/ResourceLibrary.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "levels/PieceCounts.h"
#include "levels/ScoreTimeTarget.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {

namespace fs = std::filesystem;

// A level as a test describes it; Text() writes it the way level files are written.
struct LevelSpec {
  BoardType board = BoardType::Classic_8x8;
  // Tells files apart once loaded: the score the level asks.
  int scoreRequest = 100;
  int timeRemain = 120;
  std::vector<std::pair<int, int>> blocks;  // (board line, cell) holding block kind 0
  std::array<PieceData, 3> pieces{PieceData{0, 0}, PieceData{1, 0}, PieceData{2, 0}};
  int gameMode = 0;

  LevelData Record() const {
    LevelData level(board);
    const int n = LevelData::GridSize(board);
    if (level.boardGame.empty()) {
      for (int k = 0; k < n; ++k) {
        BoardLine line;
        for (int j = 0; j < n; ++j)
          line.push_back(std::make_shared<BlockData>());
        level.boardGame.push_back(std::move(line));
      }
    }
    for (const auto& [k, j] : blocks) {
      level.boardGame[static_cast<size_t>(k)][static_cast<size_t>(j)] =
          std::make_shared<BlockData>(0);
    }
    level.gameMode = gameMode;
    level.targetType = TargetType::SCORE_TIME;
    auto goal = std::make_shared<ScoreTimeTarget>();
    goal->scoreRequest = scoreRequest;
    goal->timeRemain = timeRemain;
    level.targets.push_back(goal);
    level.pieces = pieces;
    return level;
  }
  std::string Text() const {
    LevelData level = Record();
    level.ConvertToJsonData(true);
    return JsonRecord::ToJson(level);
  }
};

// The level file of number n: it asks n * 100 points, which tells it apart.
inline TextAsset NumberedFile(const std::string& name, int n) {
  LevelSpec spec;
  spec.scoreRequest = n * 100;
  return {name, spec.Text()};
}

// The score the record's first goal asks, or -1 without one.
inline int AskedScore(const LevelData& level) {
  if (level.targets.empty()) return -1;
  const auto* goal = dynamic_cast<const ScoreTimeTarget*>(level.targets.front().get());
  return goal != nullptr ? goal->scoreRequest : -1;
}

// The piece catalogue as a level record sees it: how many pieces there are.
class PieceCountsStub : public MonoHandler, public IPieceCounts {
 public:
  int drawable = 0;
  int known = 0;
  int DrawablePieceCount() const override { return drawable; }
  int KnownPieceCount() const override { return known; }
};

class LevelTestScene {
 public:
  LevelTestScene() : folder(MakeFolder()), fixture(EngineServices{}, Options(folder)) {
    Engine::ConstructionScope scope(fixture.engine);
    container = &GameObject::Create("DataGameContainer").AddComponent<DataGameContainer>();
  }
  ~LevelTestScene() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  LevelTestScene(const LevelTestScene&) = delete;
  LevelTestScene& operator=(const LevelTestScene&) = delete;

  // Writes a file below the resources folder.
  void Write(const std::string& path, const std::string& text) const {
    const fs::path file = fs::path(folder) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // The counts of the shipped piece catalogue: saved trays are checked against them, and a
  // fresh tray draws from the pieces not reserved for the challenge.
  void InstallPieceCatalogue() {
    std::ifstream file(fs::path(QUADRILLE_TEST_SOURCE_DIR) / "resources/Scene/Pieces.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(catalogue.contains("pieces") && catalogue["pieces"].is_array());
    Engine::ConstructionScope scope(fixture.engine);
    counts = &GameObject::Create("PieceCatalogue").AddComponent<PieceCountsStub>();
    for (const nlohmann::json& piece : catalogue["pieces"]) {
      ++counts->known;
      if (!piece.value("challengeMode", false)) ++counts->drawable;
    }
  }

  // Loads files as a numbered-level folder listing would give them.
  std::vector<LevelData>& Load(std::vector<TextAsset> files, int gameMode = 0) {
    container->CreateLevel(levels, levelAssets, std::move(files), "DataFile/Normal", gameMode);
    return levels;
  }

  std::string folder;
  SceneFixture fixture;
  DataGameContainer* container = nullptr;
  PieceCountsStub* counts = nullptr;
  std::vector<LevelData> levels;
  std::vector<TextAsset> levelAssets;

 private:
  static std::string MakeFolder() {
    std::string path = (fs::temp_directory_path() / "quadrille-levels-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    return path;
  }
  static EngineOptions Options(const std::string& resources) {
    EngineOptions options;
    options.resourcesFolder = resources;
    return options;
  }
};

}  // namespace quadrille::testing
