// The asset registry and the effect pools: pool reuse, the piece lists by mode, the combo
// picture index, the destroy burst, curve moves, retiring by time and the digit number.
#include <gtest/gtest.h>

#include "BoardTestScene.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "presentation/CurveMove.h"
#include "presentation/DestroyByTime.h"
#include "presentation/EffectObj.h"
#include "presentation/ScoreTextEffect.h"
#include "presentation/SpriteNumber.h"
#include "presentation/TemplatePool.h"

namespace quadrille::testing {
namespace {

// Drives the effect pools and the timed effects in a live scene, stepping frames by hand. Being
// active is what marks a pooled object as in use: hiding it releases it, and the next request
// switches it on again instead of making another. Tests of timing look once shortly before the
// deadline and once after it, so an effect that ends early fails as surely as one that ends late.
// Each test builds its own BoardTestScene and therefore shares no pool contents with the others.
TEST(EffectPoolTest, RequestsReuseTheFirstReleasedObject) {
  BoardTestScene scene;
  EffectManager& effects = *scene.effects;
  struct Case {
    const char* pool;
    // The pools hand out different component types; returning the common base lets one loop test
    // them all.
    std::function<Component*()> request;
  };
  const Case cases[] = {
      {"destroy", [&] { return effects.RegisterEffectDestroyBlock(); }},
      {"ice", [&] { return effects.RegisterEffectDestroyBlockStatus(); }},
      {"time", [&] { return effects.RegisterEffectTime(); }},
      {"score text", [&] { return effects.RegisterScoreTextEffect(); }},
  };
  for (const Case& c : cases) {
    Component* first = c.request();
    Component* second = c.request();
    ASSERT_NE(first, nullptr) << c.pool;
    ASSERT_NE(second, nullptr) << c.pool;
    EXPECT_NE(first, second) << c.pool << ": nothing was released";
    EXPECT_EQ(first->transform().parent(), &effects.transform()) << c.pool;

    first->gameObject().SetActive(false);
    // The request itself reactivates the object, so from here on first is in use again.
    EXPECT_EQ(c.request(), first) << c.pool;
    EXPECT_TRUE(first->gameObject().activeSelf()) << c.pool;
    // With both earlier objects active, this request has to make a third.
    EXPECT_NE(c.request(), second) << c.pool << ": both in use, so a third";
  }
  // Five requests were made of this pool, but the one served by reuse added nothing and the one
  // after it added the third: 2 + 0 + 1. The fifth call does not exist as a separate item.
  EXPECT_EQ(effects.destroyBlocks.items.size(), 3u);
}

TEST(EffectPoolTest, APoolWithoutATemplateReportsNothingToMake) {
  BoardTestScene scene;
  TemplatePool<EffectObj> pool;
  EXPECT_EQ(pool.Request(), nullptr);
}

TEST(EffectPoolTest, PiecesForTheModeComeFromTheSameLists) {
  BoardTestScene scene;
  PieceCatalogue& catalogue = *scene.catalogue;
  ASSERT_FALSE(catalogue.GetAllPieces().empty());
  for (size_t i = 0; i < catalogue.GetAllPieces().size(); ++i) {
    const Piece& piece = *catalogue.GetAllPieces()[i];
    // The id doubles as the index into this list; BoardTestScene::MakeTrayPiece looks shapes up
    // that way.
    EXPECT_EQ(piece.GetPieceID(), static_cast<int>(i));
    EXPECT_FLOAT_EQ(piece.transform().localScale().x, catalogue.scalePiece);
  }
  scene.game->SetGameMode(GameMode::CHALLENGE);
  // The address is kept, not a copy, so the later comparison proves it is the same list and not an
  // equal one.
  const std::vector<Piece*>* challenge = &catalogue.GetPieces();
  scene.game->SetGameMode(GameMode::LEVEL);
  const std::vector<Piece*>* level = &catalogue.GetPieces();
  scene.game->SetGameMode(GameMode::CHALLENGE);
  EXPECT_EQ(&catalogue.GetPieces(), challenge) << "switching modes does not rebuild the lists";
  // Challenge mode offers the whole catalogue, while level mode leaves out the pieces flagged for
  // challenge.
  EXPECT_EQ(challenge, &catalogue.GetAllPieces());
  EXPECT_LT(level->size(), challenge->size());
  for (const Piece* piece : *level)
    EXPECT_FALSE(piece->IsChallengeMode());
}

TEST(EffectPoolTest, TextEffectIndexIsClampedIntoThePictures) {
  BoardTestScene scene;
  AssetManager& assets = *scene.assets;
  // Blank sprites are enough, since only their addresses are compared.
  const Sprite a, b, c;
  assets.textEffects = {&a, &b, &c};
  SpriteRenderer& image = GameObject::Create("Image").AddComponent<SpriteRenderer>();
  struct Case {
    int index;
    const Sprite* shown;
  };
  for (const Case k :
       {Case{-1, &a}, Case{0, &a}, Case{1, &b}, Case{2, &c}, Case{3, &c}, Case{99, &c}}) {
    assets.ShowTextEffect(image, k.index, {});
    EXPECT_EQ(image.sprite, k.shown) << k.index;
  }
  // With no pictures there is no index to clamp to. The image still shows the last one from the
  // loop, so a null sprite means it was cleared.
  assets.textEffects.clear();
  assets.ShowTextEffect(image, 0, {});
  EXPECT_EQ(image.sprite, nullptr);
}

TEST(EffectPoolTest, DestroyBurstFliesOutFadesAndReturnsToItsPool) {
  BoardTestScene scene;
  const Sprite* look = Resources::GetSprite("block_red");
  ASSERT_NE(look, nullptr);
  scene.assets->ShowEffectDestroyBlock({1.0f, 2.0f, 0.0f}, look);
  ASSERT_EQ(scene.effects->destroyBlocks.items.size(), 1u);
  EffectObj& burst = *scene.effects->destroyBlocks.items[0];
  // The burst keeps the requested x and y but is placed at z -2.
  EXPECT_EQ(burst.transform().position(), (Vector3{1.0f, 2.0f, -2.0f}));
  // Strictly more renderers than shards: the burst has other fragments too, and just the first
  // shardCount of them must wear the block's sprite.
  ASSERT_GT(static_cast<int>(burst.renderers.size()), burst.shardCount);
  for (int i = 0; i < burst.shardCount; ++i) {
    EXPECT_EQ(burst.renderers[static_cast<size_t>(i)]->sprite, look) << "shards of its colour";
  }

  scene.StepSeconds(0.2f);
  float spread = 0.0f;
  for (const SpriteRenderer* fragment : burst.renderers) {
    EXPECT_TRUE(fragment->gameObject().activeSelf());
    EXPECT_LT(fragment->color.a, 1.0f);
    spread += fragment->transform().localPosition().XY().Magnitude();
  }
  // The mean distance from the burst's centre, so single fragments may lag behind.
  EXPECT_GT(spread / static_cast<float>(burst.renderers.size()), 0.4f) << "flown apart";

  // StepSeconds rounds down and adds a frame, making this 14 frames; with the 0.2 s before, the
  // time is past 0.4 s.
  scene.StepSeconds(0.22f);
  for (const SpriteRenderer* fragment : burst.renderers) {
    EXPECT_FALSE(fragment->gameObject().activeSelf()) << "gone within 0.4 s";
  }
  // The fragments vanish before the burst object itself does, and it is the object's going
  // inactive that frees it for reuse.
  scene.StepSeconds(0.1f);
  EXPECT_FALSE(burst.gameObject().activeSelf()) << "back in the pool";
  scene.assets->ShowEffectDestroyBlock({}, look);
  EXPECT_EQ(scene.effects->destroyBlocks.items.size(), 1u);
}

TEST(EffectPoolTest, CurveMoveBowsBesideTheTargetAndArrivesOnTime) {
  BoardTestScene scene;
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({4.0f, 6.0f, 0.0f});
  CurveMove& move = GameObject::Create("Mover").AddComponent<CurveMove>();
  move.transform().SetPosition({-2.0f, -3.0f, 0.0f});
  // A speed of 2 makes the move last 1 / 2 = 0.5 s, which the frame counts below straddle: 29
  // frames are 0.483 s and 31 are 0.517 s.
  move.speed = 2.0f;
  move.addDstX = {0.0f, 0.0f};
  move.addY = 1.0f;
  int arrivals = 0;
  move.Move(target.transform(), [&] { ++arrivals; });
  // The bend takes its x from the target, 4, and its y from the start, -3.
  EXPECT_EQ(move.p1, (Vector3{4.0f, -3.0f, 0.0f})) << "above the target, at the start's height";

  scene.fixture.StepFrames(29, 1.0f / 60.0f);  // 0.483 s
  EXPECT_EQ(arrivals, 0);
  EXPECT_NE(move.transform().position(), target.transform().position());
  scene.fixture.StepFrames(2, 1.0f / 60.0f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(move.transform().position(), target.transform().position());
  scene.fixture.StepFrames(5, 1.0f / 60.0f);
  EXPECT_EQ(arrivals, 1) << "once";
  EXPECT_EQ(move.GetTarget(), &target.transform());
}

TEST(EffectPoolTest, RetiringByTimeCountsFromEachActivation) {
  BoardTestScene scene;
  DestroyByTime& retire = GameObject::Create("Effect").AddComponent<DestroyByTime>();
  // Hidden rather than destroyed, so that the object can be activated again below.
  retire.hideObject = true;
  retire.SetTime(0.1f);
  // 0.06 s becomes 4 frames, about 0.067 s; the second such step brings 0.133 s, past the 0.1 s
  // limit.
  scene.StepSeconds(0.06f);
  EXPECT_TRUE(retire.gameObject().activeSelf());
  scene.StepSeconds(0.06f);
  EXPECT_FALSE(retire.gameObject().activeSelf());

  // Activation must clear the elapsed time, or the 0.133 s already counted would retire the object
  // again at once.
  retire.gameObject().SetActive(true);
  EXPECT_EQ(retire.elapsedTime, 0.0f);
  scene.StepSeconds(0.06f);
  EXPECT_TRUE(retire.gameObject().activeSelf());
}

TEST(EffectPoolTest, ScoreTextIsTakenAtRestAndShowsItsNumberCentred) {
  BoardTestScene scene;
  ScoreTextEffect& text = *scene.effects->RegisterScoreTextEffect();
  ASSERT_NE(text.body, nullptr);
  // Leaves the body moving on purpose, so that the request at the end has something to reset.
  text.body->simulated = true;
  text.body->velocity = {3.0f, 20.0f};
  text.SetScore(120);
  const SpriteNumber& number = *text.text;
  ASSERT_EQ(number.VisibleDigitCount(), 3);
  const float w = number.digitWidth;
  // The digits stand at -w, 0 and w, which centres the middle one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(number.GetDigits()[static_cast<size_t>(i)]->transform().localPosition().x,
                    w * static_cast<float>(i - 1));
  }
  text.SetScore(7);
  EXPECT_EQ(number.VisibleDigitCount(), 1);
  EXPECT_FLOAT_EQ(number.GetDigits()[0]->transform().localPosition().x, 0.0f);
  // A shorter number hides the digits it does not need and keeps their objects.
  EXPECT_FALSE(number.GetDigits()[1]->gameObject().activeSelf());

  text.gameObject().SetActive(false);
  // Proves the same object came back; otherwise the resets checked below could belong to a new
  // one.
  ASSERT_EQ(scene.effects->RegisterScoreTextEffect(), &text);
  EXPECT_FALSE(text.body->simulated) << "not launched until its launcher says so";
  EXPECT_EQ(text.body->velocity, Vector2{});
  EXPECT_EQ(number.VisibleDigitCount(), 0);
}

}  // namespace
}  // namespace quadrille::testing
