// A tiny scene for the board, piece and effect tests, made with the game's own builders: the
// game manager with the block catalogue, the asset registry with the piece catalogue and effect
// templates, the effect pools, one board in play with its occupancy grid, and the stand-ins the
// pieces ask (boosters, tutorial). There is no tray: tests make tray pieces and clones
// themselves, the way the tray does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "playfield/Block.h"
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
#include "support/SceneFixture.h"
#include "tutorial/TutorialManager.h"

namespace quadrille::testing {

class BoardTestScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // The tray scale the piece catalogue is written for.
  static constexpr float kTrayScale = 0.45f;

  explicit BoardTestScene(BoardType type = BoardType::Classic_10x10)
      : fixture(EngineServices{}, Options()) {
    Build(type);
    // The first frame runs every Start (the game manager's resets the grid size); then the board
    // is put in play.
    StepFrames(1);
    UseBoard(*board, type);
  }

  // Makes the board the one in play, with a fresh empty grid, as a level start does.
  void UseBoard(BoardContainer& inPlay, BoardType type) {
    const int n = BoardBuilder::GridSize(type);
    game->SetGameMode(GameMode::CHALLENGE);
    game->SetBoardType(type);
    game->GetDataInGame().tutorial = false;
    game->SetCurrentSizeBoard(n);
    playing->currentBoard = &inPlay;
    playing->lengthX = playing->lengthY = n;
    playing->gridInGame.assign(static_cast<size_t>(n), std::vector<BlockBoard*>(n, nullptr));
  }

  void StepFrames(int n) { fixture.StepFrames(n, kFrame); }
  void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame) + 1); }

  BlockBoard& Cell(int x, int y) const {
    for (BlockBoard* cell : board->GetBlocks()) {
      if (cell->x == x && cell->y == y) return *cell;
    }
    ADD_FAILURE() << "no cell " << x << "," << y;
    return *board->GetBlocks().front();
  }
  // Fills the cell with an ordinary block, as a level's board would.
  void Fill(int x, int y) { Cell(x, y).Setup(std::make_shared<BlockData>(0)); }

  // A tray piece of the catalogue shape with its clone, set up the way the tray does it.
  Piece& MakeTrayPiece(int pieceID, int rotation = 0) {
    return MakeTrayPiece(*catalogue->GetAllPieces().at(static_cast<size_t>(pieceID)), rotation);
  }
  Piece& MakeTrayPiece(const Piece& pieceTemplate, int rotation = 0) {
    Piece& piece = *pieceTemplate.Instantiate(&slot->transform());
    piece.transform().SetLocalPosition({});
    piece.SetLocalScale(kTrayScale);
    piece.Setup(true);
    piece.SetupPieceRotation(rotation);
    Piece& clone = *pieceTemplate.Instantiate(&cloneContainer->transform());
    clone.transform().SetLocalPosition({});
    clone.SetLocalScale(1.0f);
    clone.Setup(false);
    clone.SetupPieceRotation(rotation);
    piece.SetupPieceClone(&clone);
    StepSeconds(0.25f);  // grown in
    return piece;
  }
  // A shape given in [column, row] cells, for pieces the catalogue does not have.
  static PieceDefinition Shape(std::vector<std::vector<std::pair<int, int>>> rotations) {
    PieceDefinition definition;
    definition.name = "Test";
    for (const auto& cells : rotations) {
      BlockRotationDataGroup rotation;
      for (const auto& [column, row] : cells) {
        BlockRotationData data;
        data.position = {static_cast<float>(column) * BoardGeometry::kPieceBlockPitch,
                         static_cast<float>(row) * BoardGeometry::kPieceBlockPitch, 0.0f};
        data.sortingOrder = 20;
        rotation.blockRotationDatas.push_back(data);
      }
      definition.rotations.push_back(rotation);
    }
    definition.blockCount = static_cast<int>(rotations.front().size());
    return definition;
  }

  // Picks the piece up and waits for its held scale.
  void Hold(Piece& piece) {
    piece.SetSelected(true);
    StepSeconds(0.15f);
  }
  // Moves a held piece so that its block lands offset away from the cell, then lets it track.
  void MoveBlockOnto(Piece& piece, size_t blockIndex, const BlockBoard& cell, Vector3 offset = {}) {
    const Vector3 blockToPiece =
        piece.transform().position() - piece.GetBlockObjs()[blockIndex]->transform().position();
    piece.transform().SetPosition(cell.transform().position() + offset + blockToPiece);
    StepFrames(1);
  }

  SceneFixture fixture;
  GameManager* game = nullptr;
  BlockGroup* blocks = nullptr;
  AssetManager* assets = nullptr;
  PieceCatalogue* catalogue = nullptr;
  EffectManager* effects = nullptr;
  BoardContainer* board = nullptr;
  PlayingManager* playing = nullptr;
  GameObject* slot = nullptr;
  GameObject* cloneContainer = nullptr;

 private:
  void Build(BoardType type) {
    Engine::ConstructionScope scope(fixture.engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    blocks = &GameObject::Create("BlockGroup").AddComponent<BlockGroup>();
    game->blockGroup = blocks;
    std::string error;
    EXPECT_TRUE(BlockCatalogueLoader::Load(*blocks, &error)) << error;

    GameObject& assetObject = GameObject::Create("AssetManager");
    assets = &assetObject.AddComponent<AssetManager>();
    catalogue = &assetObject.AddComponent<PieceCatalogue>();
    GameObject& container = GameObject::Create("Pieces", &assetObject.transform());
    container.SetActive(false);
    catalogue->piecesContainer = &container.transform();
    EXPECT_TRUE(PieceCatalogueLoader::Load(container.transform(), &error)) << error;
    EffectTemplates::Install(*assets);
    effects = &GameObject::Create("EffectManager").AddComponent<EffectManager>();
    GameObject::Create("BoosterManager").AddComponent<BoosterManager>();
    GameObject::Create("TutorialManager").AddComponent<TutorialManager>();

    board = &BoardBuilder::Build(type);
    board->gameObject().SetActive(true);
    playing = &GameObject::Create("PlayingManager").AddComponent<PlayingManager>();
    slot = &GameObject::Create("Slot");
    slot->transform().SetPosition({0.0f, -6.3f, 0.0f});
    cloneContainer = &GameObject::Create("Piece Check Can Place Container");
  }

  static EngineOptions Options() {
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 7;
    return options;
  }
};

}  // namespace quadrille::testing
