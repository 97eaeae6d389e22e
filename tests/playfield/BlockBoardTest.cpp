// Board cells: their states, lay-out of records, destruction with and without a special action,
// the highlight and the tutorial layering.
#include <gtest/gtest.h>

#include "BoardTestScene.h"
#include "playfield/BlockTarget.h"
#include "presentation/EffectObj.h"

namespace quadrille::testing {
namespace {

// A special action whose verdict on destruction the test chooses.
class ScriptedAction : public BlockTarget {
 public:
  // Holds on to the record because Destroy works from its id and, when the block stays, puts a new
  // record in its place.
  void Setup(BlockDataRef data, const std::vector<GameObject*>&) override {
    blockData = std::move(data);
    ++setups;
  }
  void Reset() override { ++resets; }
  void UpdatePlaceBlock() override { ++placed; }
  void Destroy(Transform&) override {
    ++destroys;
    // The verdict the cell goes by after the hit: true empties it, false leaves the block
    // standing.
    isBlockDestroy = destroyOnNextHit;
    // Keeping the block costs it one ice layer: the record the cell keeps is a new one.
    if (!destroyOnNextHit) blockData = std::make_shared<BlockData>(blockData->id);
  }
  void SetSelect(bool) override {}
  void UpdateStatusRemove() override {}

  bool destroyOnNextHit = false;
  int setups = 0, resets = 0, placed = 0, destroys = 0;
};

// Puts a scripted action into a slot of a cell in place of the game's own, before the cell
// first gathers its actions.
ScriptedAction& Script(BlockBoard& cell, int slot) {
  // A child of the cell that starts inactive, so a test that later finds it active knows the cell
  // switched it on.
  GameObject& object = GameObject::Create("Scripted", &cell.transform());
  object.SetActive(false);
  cell.targetsActionObj[static_cast<size_t>(slot)] = &object;
  return object.AddComponent<ScriptedAction>();
}

// Goes by the block object's own active flag and not by its alpha, so a half-transparent preview
// counts as shown.
bool Shows(const BlockBoard& cell) {
  return cell.block->gameObject().activeSelf();
}

// Counts the active entries instead of taking the list's size, so an effect object that lies idle
// in the list is left out.
int ActiveEffects(const EffectManager& effects) {
  int active = 0;
  for (const EffectObj* effect : effects.destroyBlocks.items) {
    active += effect->gameObject().activeSelf() ? 1 : 0;
  }
  return active;
}

TEST(BlockBoardTest, AcceptsAndDestroysByState) {
  BoardTestScene scene;
  BlockBoard& cell = scene.Cell(3, 4);
  struct Case {
    const char* state;
    bool shown;
    float alpha;
    bool canPlace;
    bool canDestroy;
  };
  // Alpha matters only while the block is shown: the hidden row has alpha 1 and still accepts a
  // piece. A shown block gives way up to and including 0.6, which lets in a preview at 0.5 and
  // keeps out a placed block at 1. CanDestroy is stricter and is true for the hidden block alone.
  const Case cases[] = {
      {"empty", false, 1.0f, true, true},
      {"previewed", true, 0.5f, true, false},
      {"at the acceptance bound", true, 0.6f, true, false},
      {"just above it", true, 0.61f, false, false},
      {"filled", true, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    // One cell serves every row, so both values are set each round and nothing carries over from
    // the row before.
    cell.block->gameObject().SetActive(c.shown);
    cell.block->color = Color::White().WithAlpha(c.alpha);
    EXPECT_EQ(cell.CanPlace(), c.canPlace) << c.state;
    EXPECT_EQ(cell.CanDestroy(), c.canDestroy) << c.state;
  }
}

TEST(BlockBoardTest, SetupShowsOnlyKnownKindsAndKeepsTheRecord) {
  BoardTestScene scene;
  struct Case {
    const char* what;
    BlockDataRef record;
    bool shown;
  };
  const Case cases[] = {
      {"no record", nullptr, false},
      {"id -1", std::make_shared<BlockData>(-1), false},
      {"an id no kind has", std::make_shared<BlockData>(4242), false},
      {"an ordinary kind", std::make_shared<BlockData>(3), true},
      {"the star", std::make_shared<BlockData>(7000), true},
  };
  for (const Case& c : cases) {
    BlockBoard& cell = scene.Cell(2, 5);
    // The rows share this cell, so its grid entry is cleared first; what GetGrid returns below is
    // then the work of this Setup alone.
    scene.playing->SetGrid(2, 5, nullptr);
    cell.Setup(c.record);
    EXPECT_EQ(Shows(cell), c.shown) << c.what;
    EXPECT_EQ(cell.GetBlockData(), c.record) << c.what << ": the cell keeps the very record";
    // Record and grid part ways here: ids -1 and 4242 stay in the cell, yet the grid entry remains
    // null because no block is shown.
    EXPECT_EQ(scene.playing->GetGrid(2, 5), c.shown ? &cell : nullptr) << c.what;
    if (c.shown) {
      // The picture is one of the ordinary kinds', whatever the kind.
      bool ordinary = false;
      for (const Block* kind : scene.blocks->GetBlocksNormal(BoardType::Classic_10x10)) {
        ordinary = ordinary || cell.block->sprite == kind->blockImage;
      }
      EXPECT_TRUE(ordinary) << c.what;
    }
  }
}

TEST(BlockBoardTest, SpecialKindsShowTheirSlotAndAreFoundById) {
  BoardTestScene scene;
  struct Case {
    int id;
    int slot;
  };
  int row = 0;
  // The id alone picks the slot, since these records carry no status of their own.
  for (const Case c : {Case{7000, BlockTarget::kStarSlot}, Case{8000, BlockTarget::kColorSlot},
                       Case{9000, BlockTarget::kMagnetSlot}}) {
    // A cell gathers its action components on first use: give each case a cell of its own.
    BlockBoard& cell = scene.Cell(row++, 0);
    ScriptedAction& action = Script(cell, c.slot);
    cell.Setup(std::make_shared<BlockData>(c.id));
    // All four slots are checked, so a second one lit by mistake shows up too. For id 8000 only
    // kColorSlot may be active.
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(cell.targetsActionObj[static_cast<size_t>(s)]->activeSelf(), s == c.slot)
          << "id " << c.id << ", slot " << s;
    }
    EXPECT_EQ(cell.blockTargetAction, &action) << c.id;
    EXPECT_EQ(action.setups, 1) << c.id;
    // The scripted Setup writes no coordinates, so these values must be handed to the action from
    // outside it.
    EXPECT_EQ(action.x, cell.x) << c.id;
    EXPECT_EQ(action.y, cell.y) << c.id;
    EXPECT_EQ(cell.FindBlockTargetAction(c.id), &action) << c.id;
    // The lookup answers only for the kind the cell holds now: a star cell is asked for 9000, the
    // other two for 7000, and each gives null.
    EXPECT_EQ(cell.FindBlockTargetAction(c.id == 7000 ? 9000 : 7000), nullptr) << c.id;

    cell.VisibleBlock(false);
    EXPECT_EQ(action.resets, 1) << "hiding the block lets go of its action";
    EXPECT_EQ(cell.blockTargetAction, nullptr);
    EXPECT_FALSE(cell.targetsActionObj[static_cast<size_t>(c.slot)]->activeSelf());
  }
}

TEST(BlockBoardTest, DestroyingAnOrdinaryBlockEmptiesTheCellWithAnEffect) {
  BoardTestScene scene;
  scene.Fill(4, 4);
  BlockBoard& cell = scene.Cell(4, 4);
  // Highlighted beforehand, so that the one call has to clear block, record, grid entry and
  // highlight together.
  cell.VisibleHightLight(true);
  cell.DestroyBlock();
  EXPECT_FALSE(Shows(cell));
  EXPECT_EQ(cell.GetBlockData(), nullptr);
  EXPECT_EQ(scene.playing->GetGrid(4, 4), nullptr);
  EXPECT_FALSE(cell.blockHightLight->gameObject().activeSelf());
  EXPECT_EQ(ActiveEffects(*scene.effects), 1);

  // A cell that shows no block makes no effect.
  cell.DestroyBlock();
  // No frame passes between the two calls, so the first effect is still active and a second one
  // would raise the count to 2.
  EXPECT_EQ(ActiveEffects(*scene.effects), 1);
}

TEST(BlockBoardTest, AnActionThatKeepsTheBlockKeepsItsCellAndGridEntry) {
  BoardTestScene scene;
  BlockBoard& cell = scene.Cell(6, 2);
  ScriptedAction& action = Script(cell, BlockTarget::kStatusSlot);
  // Id 2 is an ordinary kind; it is the HALF_FREEZE status that brings in the status slot's
  // action.
  auto iced = std::make_shared<BlockData>(2);
  iced->blockStatus = BlockStatusType::HALF_FREEZE;
  cell.Setup(iced);
  ASSERT_EQ(cell.blockTargetAction, &action);
  EXPECT_FALSE(cell.targetsActionObj[BlockTarget::kStatusSlot]->activeSelf())
      << "the status action works unseen";

  cell.VisibleHightLight(true);
  // With destroyOnNextHit still false, the action swaps its record for a fresh one of id 2 and
  // keeps the block. The cell has to fetch that new record, or it would go on holding the state
  // from before the hit. The highlight goes out although the block stays.
  cell.DestroyBlock();
  EXPECT_TRUE(Shows(cell));
  EXPECT_EQ(scene.playing->GetGrid(6, 2), &cell);
  EXPECT_NE(cell.GetBlockData(), iced);
  EXPECT_EQ(cell.GetBlockData(), action.blockData) << "the cell takes the action's record";
  EXPECT_FALSE(cell.blockHightLight->gameObject().activeSelf());

  // The same action now gives the other verdict, so the second hit empties the cell, clears its
  // grid entry and lets the action go.
  action.destroyOnNextHit = true;
  cell.DestroyBlock();
  EXPECT_FALSE(Shows(cell));
  EXPECT_EQ(scene.playing->GetGrid(6, 2), nullptr);
  EXPECT_EQ(cell.blockTargetAction, nullptr);
  EXPECT_EQ(action.destroys, 2);
}

TEST(BlockBoardTest, PlacingForGoodNotifiesTheActionAndPreviewKeepsTheColour) {
  BoardTestScene scene;
  BlockBoard& cell = scene.Cell(0, 0);
  ScriptedAction& star = Script(cell, BlockTarget::kStarSlot);
  cell.block->gameObject().SetActive(true);
  cell.block->color = Color{0.2f, 0.4f, 0.6f, 1.0f};
  // The first argument tells a lasting placement from a preview. The preview changes alpha alone:
  // 0.2, 0.4, 0.6 stay and 1.0 becomes 0.5.
  cell.PlaceBlock(false, std::make_shared<BlockData>(7000));
  EXPECT_EQ(cell.block->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(star.placed, 0) << "a preview is not a placement";

  // Confirming with null relies on the earlier preview having left its record in the cell. White
  // brings alpha back to 1, above the 0.6 bound, so the cell stops accepting pieces.
  cell.PlaceBlock(true, nullptr);
  EXPECT_EQ(cell.block->color, Color::White());
  EXPECT_EQ(cell.GetBlockData()->id, 7000) << "without a record the previewed one stays";
  EXPECT_EQ(star.placed, 1);
}

TEST(BlockBoardTest, HighlightNudgesTheContentsAndHidingTheBlockClearsIt) {
  BoardTestScene scene;
  scene.Fill(5, 5);
  BlockBoard& cell = scene.Cell(5, 5);
  cell.VisibleHightLight(true);
  EXPECT_EQ(cell.highLightPoint->localPosition(), (Vector3{0.1f, -0.12f, 0.0f}));
  EXPECT_TRUE(cell.blockHightLight->gameObject().activeSelf());
  // Hiding does less than DestroyBlock: record and highlight go, but the grid still points at this
  // cell. A caller that empties a cell this way has to clear the grid entry itself.
  cell.VisibleBlock(false);
  EXPECT_EQ(cell.highLightPoint->localPosition(), Vector3{});
  EXPECT_FALSE(cell.blockHightLight->gameObject().activeSelf());
  EXPECT_EQ(cell.GetBlockData(), nullptr);
  EXPECT_EQ(scene.playing->GetGrid(5, 5), &cell) << "hiding leaves the grid to its callers";
}

TEST(BlockBoardTest, TutorialLayeringLiftsAndRestoresTheOrders) {
  BoardTestScene scene;
  BlockBoard& cell = scene.Cell(0, 3);
  // Read before the lift, because the expected orders are multiples of these: an order of 2 would
  // become 8 on the block and 10 on the empty picture, while 0 would not move at all.
  const int block = cell.block->sortingOrder;
  const int empty = cell.blockEmpty->sortingOrder;
  const Sprite* picture = cell.blockEmpty->sprite;
  cell.SetLayer(true);
  EXPECT_EQ(cell.block->sortingOrder, block * 4);
  EXPECT_EQ(cell.blockEmpty->sortingOrder, empty * 5);
  // A lifted cell lights up; lowering it gives back its own picture and colour.
  EXPECT_NE(cell.blockEmpty->sprite, picture);
  // Lowering must land on the exact starting orders, or repeated tutorial steps would let them
  // drift.
  cell.SetLayer(false);
  EXPECT_EQ(cell.block->sortingOrder, block);
  EXPECT_EQ(cell.blockEmpty->sortingOrder, empty);
  EXPECT_EQ(cell.blockEmpty->sprite, picture);
  EXPECT_EQ(cell.blockEmpty->color, Color::White());
}

}  // namespace
}  // namespace quadrille::testing
