#include "scene/PieceBuilder.h"

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardGeometry.h"
#include "playfield/Piece.h"
#include "scene/BlockActionSlots.h"

// Drawing orders of a piece block: the shadow 15 (under every piece block, above the board's
// cells, so a held piece casts it on the board), the block as its rotation says (about 20), the
// shade one above the block, the special-block icons 30. A held piece lifts its blocks and icons
// by 100.

namespace quadrille {
namespace {

constexpr int kShadowOrder = 15;
constexpr int kPieceIconOrder = 30;
// The shadow falls a little to the lower right, in piece units.
constexpr Vector3 kShadowOffset{0.1f, -0.14f, 0.0f};
constexpr Color kShadowColor{0.0f, 0.0f, 0.05f, 0.35f};

SpriteRenderer& AddLook(const std::string& name, Transform& parent, const Sprite* sprite, int order,
                        bool active) {
  GameObject& object = GameObject::Create(name, &parent);
  object.transform().SetLocalScale(
      {BoardGeometry::kPieceBlockSpriteScale, BoardGeometry::kPieceBlockSpriteScale, 1.0f});
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  object.SetActive(active);
  return renderer;
}

const Sprite* ShadowSprite() {
  // A dedicated soft shadow when the art has one, else the dark cell shade does the job.
  static const char* const kNames[] = {"block_shadow", "cell_fade"};
  for (const char* name : kNames) {
    if (const Sprite* sprite = Engine::Current().resources().GetSprite(name)) return sprite;
  }
  return nullptr;
}

}  // namespace

BlockObj& PieceBuilder::BuildBlock(Transform& piece, int index) {
  GameObject& object = GameObject::Create("Block_" + std::to_string(index), &piece);
  BlockObj& block = object.AddComponent<BlockObj>();

  SpriteRenderer& shadow =
      AddLook("Shadow", object.transform(), ShadowSprite(), kShadowOrder, false);
  shadow.color = kShadowColor;
  shadow.transform().SetLocalPosition(kShadowOffset);
  block.shadowObj = &shadow.gameObject();
  block.block3D = &AddLook("Block3D", object.transform(), nullptr, 20, true);
  block.block2D = &AddLook("Block2D", object.transform(), nullptr, 20, false);
  block.blockDestroyLine = &AddLook("DestroyLine", object.transform(), nullptr, 21, false);
  block.fade = &AddLook("Fade", object.transform(), Resources::GetSprite("cell_fade"), 21, false)
                    .gameObject();
  // On the hexagonal board the shade and the shadow take the hexagonal cell's outline.
  block.fadeHexSprite = Resources::GetSprite("cell_hex_fade");
  block.shadowHexSprite = block.fadeHexSprite;

  GameObject& container = GameObject::Create("Targets", &object.transform());
  block.targetContainer = &container.transform();
  const char* icons[] = {"block_star", "block_magnet", "block_color"};
  const char* slots[] = {"StarAction", "MagnetAction", "ColorAction"};
  for (int slot = 0; slot < 3; ++slot) {
    SpriteRenderer& look = AddLook(slots[slot], container.transform(),
                                   Resources::GetSprite(icons[slot]), kPieceIconOrder, false);
    BlockActionSlots::Add(look, slot, kPieceIconOrder + 2);
    block.targetsActionObj.push_back(&look.gameObject());
  }
  return block;
}

Piece& PieceBuilder::Build(const PieceDefinition& definition, Transform* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject& object =
      GameObject::Create("Piece_Shape_" + std::to_string(definition.pieceID), parent);
  object.tag = "Piece";
  object.layer = 0;
  Piece& piece = object.AddComponent<Piece>();
  piece.collider2D = &object.AddComponent<BoxCollider2D>();
  piece.pieceID = definition.pieceID;
  piece.challengeMode = definition.challengeMode;
  piece.blockRotationDataGroup = definition.rotations;
  for (int i = 0; i < definition.blockCount; ++i) {
    piece.blockObjs.push_back(&BuildBlock(object.transform(), i));
  }
  piece.builder = [definition](Transform* at) -> Piece& { return Build(definition, at); };
  piece.SetupPieceRotation(0);
  return piece;
}

}  // namespace quadrille
