// A long challenge played by the built-in player in the game's own scene: the tray's pools hold
// no more pieces of a shape than were ever shown at once, so the scene stops growing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferencesStore.h"
#include "gameflow/GameManager.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "scene/SceneBuilder.h"

namespace quadrille {
namespace {

class LongPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 7;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(*engine, SceneOptions{"challenge"}, &error)) << error;
    player = std::make_unique<AutoPlayer>(*engine);
  }

  // Plays until that many placements have settled; false when the game ends first or the
  // generous frame allowance runs out (a stuck game).
  bool PlayUntilMoves(int moves) {
    GameManager& game = *GameManager::Instance();
    for (int frame = 0; frame < moves * 600; ++frame) {
      if (game.GetMovesSettled() >= moves) return true;
      if (game.IsGameOver()) return false;
      engine->Frame(1.0f / 60.0f, player->NextEvents());
    }
    ADD_FAILURE() << "no progress: " << game.GetMovesSettled() << " of " << moves << " moves";
    return false;
  }

  // The most pooled pieces any one shape has.
  static size_t MostOfOneShape(const std::vector<Piece*>& pool) {
    std::map<int, size_t> count;
    size_t most = 0;
    for (const Piece* piece : pool)
      most = std::max(most, ++count[piece->GetPieceID()]);
    return most;
  }

  MemoryPreferencesStore store;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<AutoPlayer> player;
};

TEST_F(LongPlayTest, TrayPoolsStopGrowing) {
  ASSERT_TRUE(PlayUntilMoves(160));
  const PieceManager& tray = *PieceManager::Instance();
  // A shape is shown at most once per tray slot, and its clones likewise.
  EXPECT_LE(MostOfOneShape(tray.pieces), tray.pointsPlaceBlock.size());
  EXPECT_LE(MostOfOneShape(tray.piecesClone), tray.pointsPlaceBlock.size());
}

}  // namespace
}  // namespace quadrille
