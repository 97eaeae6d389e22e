// The play field's hot paths on the 10 x 10 board: the fit test of a full tray in its worst case
// (a crowded board where nothing fits, so every empty cell is tried for every piece) next to a
// bitboard answer to the same question written here as the reference, and one frame of a held
// piece tracking the board.
#include <benchmark/benchmark.h>

#include <array>
#include <bitset>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockCatalogueLoader.h"
#include "playfield/BlockGroup.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoardGeometry.h"
#include "playfield/Piece.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectManager.h"
#include "scene/BoardBuilder.h"
#include "scene/EffectTemplates.h"
#include "scene/PieceBuilder.h"
#include "scene/PieceCatalogueLoader.h"
#include "tutorial/TutorialManager.h"

namespace quadrille {
namespace {

constexpr int kN = 10;
constexpr float kFrame = 1.0f / 60.0f;
// Catalogue positions of the tray: the straight five, the 3 x 3 square and the T.
constexpr std::array<int, 3> kTray = {4, 6, 9};

// The game's scene for the play field: catalogues, one 10 x 10 board in play, a tray of pieces
// with their clones.
struct PlayfieldScene {
  PlayfieldScene() : engine({}, Options()) {
    Log::SetEnabled(false);
    {
      Engine::ConstructionScope scope(engine);
      game = &GameObject::Create("GameManager").AddComponent<GameManager>();
      game->blockGroup = &GameObject::Create("BlockGroup").AddComponent<BlockGroup>();
      std::string error;
      if (!BlockCatalogueLoader::Load(*game->blockGroup, &error)) Fail(error);
      GameObject& assetObject = GameObject::Create("AssetManager");
      assets = &assetObject.AddComponent<AssetManager>();
      catalogue = &assetObject.AddComponent<PieceCatalogue>();
      GameObject& container = GameObject::Create("Pieces", &assetObject.transform());
      container.SetActive(false);
      catalogue->piecesContainer = &container.transform();
      if (!PieceCatalogueLoader::Load(container.transform(), &error)) Fail(error);
      EffectTemplates::Install(*assets);
      GameObject::Create("EffectManager").AddComponent<EffectManager>();
      GameObject::Create("BoosterManager").AddComponent<BoosterManager>();
      GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
      board = &BoardBuilder::Build(BoardType::Classic_10x10);
      board->gameObject().SetActive(true);
      playing = &GameObject::Create("PlayingManager").AddComponent<PlayingManager>();
      slot = &GameObject::Create("Slot");
      slot->transform().SetPosition({0.0f, -6.3f, 0.0f});
      clones = &GameObject::Create("Clones");
    }
    engine.Frame(kFrame);
    game->SetGameMode(GameMode::CHALLENGE);
    game->GetDataInGame().tutorial = false;
    game->SetCurrentSizeBoard(kN);
    playing->currentBoard = board;
    playing->gridInGame.assign(kN, std::vector<BlockBoard*>(kN, nullptr));
  }

  static EngineOptions Options() {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_BENCH_RESOURCES;
    options.seed = 3;
    return options;
  }
  static void Fail(const std::string& error) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }

  Piece& MakeTrayPiece(int pieceID) {
    const Piece& shape = *catalogue->GetAllPieces().at(static_cast<size_t>(pieceID));
    Piece& piece = *shape.Instantiate(&slot->transform());
    piece.SetLocalScale(0.45f);
    piece.Setup(true);
    piece.SetupPieceRotation(0);
    Piece& clone = *shape.Instantiate(&clones->transform());
    clone.SetLocalScale(1.0f);
    clone.Setup(false);
    clone.SetupPieceRotation(0);
    piece.SetupPieceClone(&clone);
    for (int i = 0; i < 20; ++i)
      engine.Frame(kFrame);
    return piece;
  }
  BlockBoard& Cell(int x, int y) { return *board->GetAllBlocks()[static_cast<size_t>(x * kN + y)]; }

  Engine engine;
  GameManager* game = nullptr;
  AssetManager* assets = nullptr;
  PieceCatalogue* catalogue = nullptr;
  BoardContainer* board = nullptr;
  PlayingManager* playing = nullptr;
  GameObject* slot = nullptr;
  GameObject* clones = nullptr;
};

// The crowded board: full but for isolated holes that touch no other hole, so no piece of two
// or more blocks fits anywhere, and every hole is tried. Bit x * 10 + y is set when (x, y) is
// full.
std::bitset<100> CrowdedBoard() {
  std::bitset<100> full;
  full.set();
  const int holes[][2] = {{0, 0}, {0, 5}, {1, 2}, {1, 8}, {2, 4}, {3, 0}, {3, 7}, {4, 2}, {5, 5},
                          {5, 9}, {6, 1}, {7, 3}, {7, 7}, {8, 0}, {8, 5}, {9, 2}, {9, 8}, {2, 9}};
  for (const auto& hole : holes)
    full.reset(static_cast<size_t>(hole[0] * kN + hole[1]));
  return full;
}

// The bitboard reference: the board as two 64-bit words (bits 0..99), each shape as a mask at
// the origin, shifted over every position where its bounding box fits.
struct Bitboard {
  uint64_t low = 0, high = 0;  // bits 0..63, 64..99

  static Bitboard From(const std::bitset<100>& bits) {
    Bitboard board;
    for (size_t i = 0; i < 100; ++i) {
      if (!bits[i]) continue;
      if (i < 64) {
        board.low |= uint64_t{1} << i;
      } else {
        board.high |= uint64_t{1} << (i - 64);
      }
    }
    return board;
  }
  Bitboard Shifted(int by) const {
    Bitboard out;
    if (by == 0) return *this;
    if (by >= 64) {
      out.high = low << (by - 64);
    } else {
      out.high = (high << by) | (low >> (64 - by));
      out.low = low << by;
    }
    return out;
  }
  bool Overlaps(const Bitboard& o) const { return (low & o.low) != 0 || (high & o.high) != 0; }
};

struct ShapeMask {
  Bitboard mask;
  int rows = 0;  // extent along grid x
  int columns = 0;
};

ShapeMask MaskOf(const BlockRotationDataGroup& rotation) {
  int minX = 100, minY = 100, maxX = -100, maxY = -100;
  std::vector<std::pair<int, int>> cells;
  for (const BlockRotationData& data : rotation.blockRotationDatas) {
    const int gy = static_cast<int>(std::lround(data.position.x / BoardGeometry::kPieceBlockPitch));
    const int gx = static_cast<int>(std::lround(data.position.y / BoardGeometry::kPieceBlockPitch));
    cells.emplace_back(gx, gy);
    minX = std::min(minX, gx);
    minY = std::min(minY, gy);
    maxX = std::max(maxX, gx);
    maxY = std::max(maxY, gy);
  }
  std::bitset<100> bits;
  for (const auto& [gx, gy] : cells)
    bits.set(static_cast<size_t>((gx - minX) * kN + gy - minY));
  return {Bitboard::From(bits), maxX - minX + 1, maxY - minY + 1};
}

bool FitsBitboard(const ShapeMask& shape, const Bitboard& full) {
  for (int x = 0; x + shape.rows <= kN; ++x) {
    for (int y = 0; y + shape.columns <= kN; ++y) {
      if (!shape.mask.Shifted(x * kN + y).Overlaps(full)) return true;
    }
  }
  return false;
}

void FillBoard(PlayfieldScene& scene, const std::bitset<100>& full) {
  for (int x = 0; x < kN; ++x) {
    for (int y = 0; y < kN; ++y) {
      BlockBoard& cell = scene.Cell(x, y);
      if (full[static_cast<size_t>(x * kN + y)]) {
        cell.Setup(std::make_shared<BlockData>(0));
      } else {
        cell.Setup(nullptr);
        scene.playing->SetGrid(x, y, nullptr);
      }
    }
  }
}

void BM_FitTestFullTrayWorstCase(benchmark::State& state) {
  PlayfieldScene scene;
  std::vector<Piece*> tray;
  for (const int id : kTray)
    tray.push_back(&scene.MakeTrayPiece(id));
  const std::bitset<100> crowded = CrowdedBoard();
  FillBoard(scene, crowded);

  using Clock = std::chrono::steady_clock;
  double gameSeconds = 0.0;
  int64_t fits = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (Piece* piece : tray) {
      piece->CheckPieceCanPlaceBoard();
      fits += piece->CanSeleted ? 1 : 0;
    }
    gameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  if (fits != 0) state.SkipWithError("a piece fitted: not the worst case");

  // The same question asked of the bitboard, as often, timed the same way.
  std::vector<ShapeMask> masks;
  for (const Piece* piece : tray)
    masks.push_back(MaskOf(piece->blockRotationDataGroup[0]));
  const Bitboard full = Bitboard::From(crowded);
  int64_t referenceFits = 0;
  const int64_t repeats = std::max<int64_t>(state.iterations(), 1) * 16;
  const auto start = Clock::now();
  for (int64_t i = 0; i < repeats; ++i) {
    for (const ShapeMask& mask : masks) {
      benchmark::DoNotOptimize(full);
      referenceFits += FitsBitboard(mask, full) ? 1 : 0;
    }
  }
  const double referenceSeconds =
      std::chrono::duration<double>(Clock::now() - start).count() / 16.0;
  if (referenceFits != 0) state.SkipWithError("the reference disagrees");

  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["game_ns"] = gameSeconds / iterations * 1e9;
  state.counters["bitboard_ns"] = referenceSeconds / iterations * 1e9;
  state.counters["ratio"] = gameSeconds / referenceSeconds;
  state.counters["holes_tried"] = static_cast<double>(100 - crowded.count());
}
BENCHMARK(BM_FitTestFullTrayWorstCase)->Unit(benchmark::kMicrosecond);

void BM_HeldPieceTrackingFrame(benchmark::State& state) {
  PlayfieldScene scene;
  // A half-full board, so lines and cells of every state are about.
  std::bitset<100> full;
  for (int x = 0; x < kN; ++x) {
    for (int y = 0; y < kN; ++y)
      full.set(static_cast<size_t>(x * kN + y), (x + 2 * y) % 3 == 0);
  }
  for (int y = 0; y < kN; ++y)
    full.set(static_cast<size_t>(4 * kN + y), y < 3 || y > 7);
  FillBoard(scene, full);
  Piece& piece = scene.MakeTrayPiece(4);  // the straight five, to complete row 4
  piece.SetSelected(true);
  for (int i = 0; i < 10; ++i)
    scene.engine.Frame(kFrame);
  // Its origin block (the middle one) over cell (4, 5): the landing completes row 4.
  const BlockObj& origin = *piece.GetBlockObjs().back();
  piece.transform().SetPosition(scene.Cell(4, 5).transform().position() +
                                (piece.transform().position() - origin.transform().position()));
  piece.TrackBoard();
  if (!piece.CanPlacePiece) state.SkipWithError("no landing place");
  for (auto _ : state)
    piece.TrackBoard();
  state.counters["highlighted"] = static_cast<double>(piece.blocksOnBoardHightLight.size());
}
BENCHMARK(BM_HeldPieceTrackingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
