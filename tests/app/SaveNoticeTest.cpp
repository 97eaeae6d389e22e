// A save that fails is never silent: while the store cannot commit, the built-in player's moves
// go on and the top of the screen says that progress cannot be saved and why; every later move
// tries to save again, and the first that succeeds takes the notice away and keeps everything.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Text.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "scene/SceneBuilder.h"
#include "support/FailingPreferencesStore.h"
#include "ui/SaveNotice.h"

namespace quadrille::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far more frames than a few moves take: a run that needs them has hung.
constexpr int kFrameCap = 3000;

class SaveNoticeTest : public ::testing::Test {
 protected:
  FailingPreferencesStore store;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<AutoPlayer> player;
  SaveNotice* notice = nullptr;

  void SetUp() override {
    DataInGame record;
    record.tutorial = false;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 7;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(*engine, SceneOptions{"challenge", "none"}, &error)) << error;
    player = std::make_unique<AutoPlayer>(*engine);
    notice = engine->FindObjectOfType<SaveNotice>();
    ASSERT_NE(notice, nullptr);
  }

  // Plays until the given number of moves has settled (their lines gone, the move saved).
  void PlayUntilSettled(int moves) {
    int frames = 0;
    while (GameManager::Instance()->GetMovesSettled() < moves) {
      ASSERT_LT(++frames, kFrameCap) << "the built-in player stopped making moves";
      engine->Frame(kFrame, player->NextEvents());
    }
    engine->Frame(kFrame);
  }

  bool Shown() const { return notice->panel->activeSelf(); }
};

TEST_F(SaveNoticeTest, ShownWhileSavesFailAndGoneAfterTheNextThatSucceeds) {
  PlayUntilSettled(1);
  EXPECT_FALSE(Shown());

  store.FailWith("the disk is full");
  PlayUntilSettled(2);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(notice->text->text(), "Progress cannot be saved: the disk is full");
  const int triedAfterOne = store.changesTried;
  PlayUntilSettled(3);
  EXPECT_TRUE(Shown());
  EXPECT_GT(store.changesTried, triedAfterOne) << "later moves try to save again";

  store.Recover();
  PlayUntilSettled(4);
  EXPECT_FALSE(Shown());
  // The save that worked carries the whole record, the moves made meanwhile included.
  DataInGame saved;
  ASSERT_TRUE(JsonRecord::FromJson(store.GetString("DataInGame", ""), saved));
  EXPECT_EQ(saved.currentScoreChallenge, GameManager::Instance()->GetCurrentScore());
}

}  // namespace
}  // namespace quadrille::testing
