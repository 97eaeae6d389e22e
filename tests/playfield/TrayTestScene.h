// A tiny play-field scene for the tray and input tests, made with the game's own builders: the
// game manager with the block catalogue, the asset registry with the piece catalogue, the
// effect pools, the three boards, the tray, the playing manager, the boosters and the
// camera. Helpers start a challenge with a chosen tray, fill cells, and drive the pointer in
// world units.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/PieceData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IAudioBackend.h"
#include "engine/PlatformEvent.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "levels/LevelData.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockCatalogueLoader.h"
#include "playfield/BlockGroup.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/Piece.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectManager.h"
#include "scene/BoardBuilder.h"
#include "scene/EffectTemplates.h"
#include "scene/PieceCatalogueLoader.h"
#include "scene/TrayBuilder.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {

// How many of these cells still show a block (none is on its way out).
inline int Shown(const std::vector<BlockBoard*>& cells) {
  int shown = 0;
  for (const BlockBoard* cell : cells)
    shown += cell->CanDestroy() ? 0 : 1;
  return shown;
}

class TrayTestScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kCameraHalfHeight = 10.0f;

  // audio, when given, hears every sound the scene plays.
  explicit TrayTestScene(uint64_t seed = 1, IAudioBackend* audio = nullptr)
      : fixture(EngineServices{nullptr, nullptr, audio, nullptr, nullptr}, Options(seed)) {
    Build();
    // The first frame starts every manager, as the game's own first frame does before any game
    // is set up.
    Frame();
  }

  void Build() {
    Engine::ConstructionScope scope(fixture.engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    blocks = &GameObject::Create("BlockGroup").AddComponent<BlockGroup>();
    game->blockGroup = blocks;
    std::string error;
    EXPECT_TRUE(BlockCatalogueLoader::Load(*blocks, &error)) << error;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    camera = &cameraObject.AddComponent<Camera>();
    camera->orthographicSize = kCameraHalfHeight;

    GameObject& assetObject = GameObject::Create("AssetManager");
    assets = &assetObject.AddComponent<AssetManager>();
    catalogue = &assetObject.AddComponent<PieceCatalogue>();
    GameObject& container = GameObject::Create("Pieces", &assetObject.transform());
    container.SetActive(false);
    catalogue->piecesContainer = &container.transform();
    EXPECT_TRUE(PieceCatalogueLoader::Load(container.transform(), &error)) << error;
    EffectTemplates::Install(*assets);
    effects = &GameObject::Create("EffectManager").AddComponent<EffectManager>();

    game->boardPlaying.resize(3);
    for (BoardType type : {BoardType::Classic_8x8, BoardType::Classic_10x10, BoardType::Hexa}) {
      BoardContainer& board = BoardBuilder::Build(type);
      board.gameObject().SetActive(false);
      game->boardPlaying[static_cast<size_t>(type)] = &board;
    }
    tray = &TrayBuilder::BuildPieceManager();
    playing = &TrayBuilder::BuildPlayingManager(game->boardPlaying[0], game->boardPlaying[1]);
    boosters = &GameObject::Create("BoosterManager").AddComponent<BoosterManager>();
  }

  Engine& engine() { return fixture.engine; }
  BoardContainer& Board(BoardType type) { return *game->boardPlaying[static_cast<size_t>(type)]; }

  // Steps frames, the first of them carrying the events.
  void Frame(const PlatformEvents& events = {}) { fixture.engine.Frame(kFrame, events); }
  void StepFrames(int n) { fixture.StepFrames(n, kFrame); }
  void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame) + 1); }
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 600) {
    return fixture.RunUntil(predicate, maxFrames, kFrame);
  }

  // The first catalogue piece with this many blocks and, when given, this many rotations.
  int PieceIdWithBlocks(size_t blockCount, int rotations = -1) const {
    for (const Piece* piece : catalogue->GetAllPieces()) {
      if (piece->GetBlockObjs().size() != blockCount) continue;
      if (rotations >= 0 && piece->TotalPieceCanRotation() != rotations) continue;
      return piece->GetPieceID();
    }
    ADD_FAILURE() << "the catalogue has no piece of " << blockCount << " blocks";
    return 0;
  }

  // Starts the endless challenge on the 10 x 10 board with this tray, and waits for it.
  void StartChallenge(std::array<PieceData, 3> pieces) {
    game->SetGameMode(GameMode::CHALLENGE);
    game->SetBoardType(BoardType::Classic_10x10);
    game->SetupGame(0);
    // The tray is filled from the level 0.3 s after the start: choose it before then.
    game->GetLevelChallenge().pieces = pieces;
    ASSERT_TRUE(RunUntil([&] { return TrayFilled(); }, 120));
    StepSeconds(0.7f);  // grown in, fit tests done
  }

  // Plays a level record of the test's own, without the level lists: its board is shown and
  // measured, the grid made and the random-choice list filled. The tray is left to the test.
  void PlayLevel(LevelData* level, GameMode mode, BoardType type, bool tutorial = false) {
    game->SetGameMode(mode);
    game->SetBoardType(type);
    game->GetDataInGame().tutorial = tutorial;
    game->SetCurrentLevelData(level);
    BoardContainer& board = Board(type);
    board.gameObject().SetActive(true);
    board.Reset();
    playing->SetupPlayGame();
    // The playing manager takes the hexagonal board from the game manager, which chooses its
    // board only in SetupGame: here it is handed the board directly.
    playing->currentBoard = &board;
    tray->randomPieces = catalogue->GetPieces();
    StepSeconds(0.1f);  // the board measures its block scale
  }

  // Uses up a tray piece as a placement does: the piece and its clone go back to their pools.
  static void HideWithClone(Piece& piece) {
    piece.VisibleObj(false);
    if (piece.pieceCheckPlaceBoard != nullptr) piece.pieceCheckPlaceBoard->VisibleObj(false);
  }

  bool TrayFilled() const {
    for (const Piece* piece : tray->GetPiecesInGame()) {
      if (piece != nullptr) return true;
    }
    return false;
  }

  // The cell at grid (x, y) of a board.
  BlockBoard& Cell(BoardType type, int x, int y) {
    for (BlockBoard* cell : Board(type).GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *Board(type).GetBlocks().front();
  }
  // Puts an ordinary block into the cell, as a level's board would.
  void Fill(BoardType type, int x, int y) {
    Cell(type, x, y).Setup(std::make_shared<BlockData>(NormalBlockId()));
  }
  int NormalBlockId() const {
    for (const Block& block : blocks->blocksClassic) {
      if (block.id >= 0 && block.blockType == BlockType::BLOCK_NORMAL) return block.id;
    }
    return 0;
  }

  // Pointer events at a world point, in the platform's pixels (origin top-left, y down).
  PlatformEvent At(PlatformEvent::Type type, Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {type, screen.x, static_cast<float>(fixture.engine.screenHeight()) - screen.y};
  }
  void Press(Vector3 world) { Frame({At(PlatformEvent::Type::PointerDown, world)}); }
  void MoveTo(Vector3 world) { Frame({At(PlatformEvent::Type::PointerMove, world)}); }
  void Release(Vector3 world) { Frame({At(PlatformEvent::Type::PointerUp, world)}); }
  // Moves the held pointer from one world point to another over several frames.
  void Drag(Vector3 from, Vector3 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      MoveTo(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
  }

  SceneFixture fixture;
  GameManager* game = nullptr;
  BlockGroup* blocks = nullptr;
  Camera* camera = nullptr;
  AssetManager* assets = nullptr;
  PieceCatalogue* catalogue = nullptr;
  EffectManager* effects = nullptr;
  PieceManager* tray = nullptr;
  PlayingManager* playing = nullptr;
  BoosterManager* boosters = nullptr;

 private:
  static EngineOptions Options(uint64_t seed) {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = seed;
    return options;
  }
};

}  // namespace quadrille::testing
